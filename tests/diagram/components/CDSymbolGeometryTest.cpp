#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDBspTree.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPointComponent.h"
#include "diagram/components/CDTransformStack.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/TextBoxComponent.h"

#include "diagram/core/PropertyIds.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace Common;
using componenttest::BoxComponent;
using componenttest::PortOf;
using componenttest::RecordingRouter;
using componenttest::SymbolWithPorts;
using componenttest::TestModel;
using componenttest::TextBoxComponent;
using Points = std::vector<QPoint>;

// A drawing with both spatial indexes, as the drawing model keeps them.
class IndexedDrawing : public TestModel
{
public:
    IndexedDrawing()
    {
        components.Init(10, { 0, 0, 1000, 1000 });
        ports.Init(10, { 0, 0, 1000, 1000 });
    }
    ~IndexedDrawing() override { RemoveAllChildren(); }

    [[nodiscard]] ComponentIndex* GetComponentIndex() const override { return const_cast<CDBspTree*>(&components); }
    [[nodiscard]] ComponentIndex* GetPortIndex() const override { return const_cast<CDBspTree*>(&ports); }

    // In no particular order.
    [[nodiscard]] static std::set<CDComponent*> Found(const CDBspTree& index, QPoint at)
    {
        CCArray_T<CDComponent*> found;
        index.Find(&found, 0, at.x(), at.y());
        return { found.Items().begin(), found.Items().end() };
    }

    CDBspTree components;
    CDBspTree ports;
};

// A symbol with an outline of its own: a box in local coordinates.
class OutlinedSymbol : public CDSymbolComponent
{
public:
    explicit OutlinedSymbol(Rect box)
        : m_box(box)
    { }
    void BuildRegion(CDRgn* region) override
    {
        Points points { { m_box.left, m_box.top }, { m_box.right, m_box.top }, { m_box.right, m_box.bottom },
            { m_box.left, m_box.bottom } };
        CDTransformStack::ForThisThread().Top().MapPointsInPlace(points.data(), int(points.size()));
        region->SetPolyline(points.data(), int(points.size()));
    }

private:
    Rect m_box;
};

std::vector<std::pair<CDPortComponent*, int>> Drain(CDConnection* connection)
{
    RecordingRouter router;
    while (connection->DispatchNext(&router)) { }
    return router.events;
}

std::unique_ptr<CDTransform> Translation(float dx, float dy)
{
    return std::make_unique<CDTransform>(1, 0, 0, 1, dx, dy);
}

// A label whose frame is that rectangle.
CDLabelComponent* LabelAt(const Rect& frame, int controlPoint = 8)
{
    auto* label = new CDLabelComponent(controlPoint);
    label->SetVertices({ { frame.left, frame.top }, { frame.right, frame.top }, { frame.right, frame.bottom },
        { frame.left, frame.bottom } });
    CDRgn region;
    label->RecalcRegion(&region, false);
    return label;
}

// The same without orientation: on a drawing it stays where it is put.
CDLabelComponent* FreeLabelAt(const Rect& frame)
{
    CDLabelComponent* label = LabelAt(frame);
    label->SetIntValue(PROP_ENABLE_ORIENTATION, 0);
    return label;
}

// A symbol in `drawing` over a box from (0, 0) to (100, 100) and a smaller one that the
// test moves; its centre port starts at (50, 50).
CDSymbolComponent* SymbolWithMovingBox(CDComponent* drawing, BoxComponent** moving)
{
    auto* symbol = new CDSymbolComponent();
    symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
    *moving = new BoxComponent(0, 0, 20, 20);
    symbol->AppendChild(*moving);
    drawing->AppendChild(symbol);
    symbol->UpdateRegion();
    return symbol;
}

void Constrain(CDComponent* child, int horizontal, int vertical)
{
    child->SetIntValue(PROP_HORZ_CONSTRAINT, horizontal);
    child->SetIntValue(PROP_VERT_CONSTRAINT, vertical);
}

TEST(CDSymbolGeometryTest, TheRegionIsTheBodyOfChildrenAndPortsWithTheLabelsAround)
{
    const SmartPtr<IndexedDrawing> drawing(new IndexedDrawing());
    auto* symbol = SymbolWithPorts({ { 150, 50 } });
    symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
    drawing->AppendChild(symbol);
    symbol->AddLabel(FreeLabelAt({ 200, 0, 220, 10 }));
    symbol->UpdateRegion();

    EXPECT_EQ(symbol->GetBodyRegion().GetBounds(), (Rect { 0, 0, 150, 100 }));
    EXPECT_EQ(symbol->GetFrameRegion().GetBounds(), (Rect { 0, 0, 150, 100 }));
    EXPECT_EQ(symbol->GetOwnRegionBounds(), (Rect { 0, 0, 150, 100 }));
    EXPECT_EQ(symbol->GetExtent(), (Rect { 0, 0, 150, 100 }));
    EXPECT_EQ(symbol->GetRegion().GetBounds(), (Rect { 0, 0, 220, 100 }));
    EXPECT_EQ(symbol->GetBounds(), (Rect { 0, 0, 220, 100 }));
    // The centre port is no part of the region.
    EXPECT_EQ(symbol->GetCenterPort()->GetLocation(), QPoint(75, 50));
    EXPECT_EQ(symbol->GetRegion().HitTest(210, 5, 0), 1);
    // The symbol and its label are each indexed once, at their bounds.
    EXPECT_EQ(IndexedDrawing::Found(drawing->components, { 210, 5 }),
        (std::set<CDComponent*> { symbol, symbol->GetLabels()[0].Get() }));
    EXPECT_EQ(IndexedDrawing::Found(drawing->ports, { 75, 50 }), std::set<CDComponent*> { symbol->GetCenterPort() });
}

TEST(CDSymbolGeometryTest, TheCenterPortSitsAtTheIntegerCentreOfTheBody)
{
    struct Case
    {
        const char* name;
        Rect box;
        QPoint center;
    };
    const Case cases[] = {
        { "odd sizes round down", { 0, 0, 175, 101 }, { 87, 50 } },
        { "negative halves toward zero", { -11, -5, 0, 0 }, { -5, -2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
        symbol->AppendChild(new BoxComponent(c.box.left, c.box.top, c.box.right, c.box.bottom));
        symbol->UpdateRegion();
        EXPECT_EQ(symbol->GetCenterPort()->GetLocation(), c.center);
    }
}

TEST(CDSymbolGeometryTest, AMovedChildRecentresTheCenterPortWithAnEventOnlyWhenItMoved)
{
    const SmartPtr<IndexedDrawing> drawing(new IndexedDrawing());
    BoxComponent* moving = nullptr;
    CDSymbolComponent* symbol = SymbolWithMovingBox(drawing.Get(), &moving);
    const SmartPtr<CDSymbolComponent> other(SymbolWithPorts({ { 500, 500 } }));
    CDCirclePort* center = symbol->GetCenterPort();
    CDConnection* connection = symbol->Connect(center, PortOf(*other, 0));
    ASSERT_NE(connection, nullptr);
    Drain(connection);

    moving->SetTransform(Translation(150, 0));
    symbol->UpdateRegion();
    EXPECT_EQ(center->GetLocation(), QPoint(85, 50));
    // The move itself first, then the update's event for every port.
    using Events = std::vector<std::pair<CDPortComponent*, int>>;
    EXPECT_EQ(Drain(connection), (Events { { center, 0 }, { center, 0 } }));
    // Indexed at its new place only.
    EXPECT_EQ(IndexedDrawing::Found(drawing->ports, { 85, 50 }), std::set<CDComponent*> { center });
    EXPECT_TRUE(IndexedDrawing::Found(drawing->ports, { 50, 50 }).empty());

    // Nothing moved: only the update's event.
    symbol->UpdateRegion();
    EXPECT_EQ(Drain(connection), (Events { { center, 0 } }));
    EXPECT_EQ(center->GetLocation(), QPoint(85, 50));
}

TEST(CDSymbolGeometryTest, AChildThatMovesItselfBringsTheConnectedLinksAlong)
{
    const SmartPtr<CDComponent> drawing(new TestModel());
    BoxComponent* moving = nullptr;
    CDSymbolComponent* symbol = SymbolWithMovingBox(drawing.Get(), &moving);
    const SmartPtr<componenttest::TestConnector> connector(new componenttest::TestConnector());
    ASSERT_NE(symbol->Connect(symbol->GetCenterPort(), connector->End(0)), nullptr);

    moving->Translate(150, 0);
    EXPECT_EQ(symbol->GetCenterPort()->GetLocation(), QPoint(85, 50));
    EXPECT_EQ(connector->End(0)->GetLocation(), QPoint(85, 50));
    EXPECT_GE(connector->moves, 1);
}

TEST(CDSymbolGeometryTest, WithoutChildrenTheOwnRegionIsTheBodyAndGivesItsEightHandles)
{
    const SmartPtr<CDSymbolComponent> symbol(new OutlinedSymbol({ 10, 20, 50, 60 }));
    symbol->SetTransform(Translation(5, 0));
    symbol->AddLabel(LabelAt({ 100, 100, 120, 110 }));
    symbol->UpdateRegion();
    EXPECT_EQ(symbol->GetBodyRegion().GetBounds(), (Rect { 15, 20, 55, 60 }));

    const Points anchors { { 15, 20 }, { 35, 20 }, { 55, 20 }, { 55, 40 }, { 55, 60 }, { 35, 60 }, { 15, 60 },
        { 15, 40 } };
    struct Case
    {
        const char* name;
        quint16 kind;
        Points expected;
    };
    const Case cases[] = {
        { "selection", CDComponent::HANDLE_KIND_SELECTION, anchors },
        { "vertex", CDComponent::HANDLE_KIND_VERTEX, anchors },
        { "control points", CDComponent::HANDLE_KIND_CONTROL_POINT, {} },
        { "control rectangle", CDComponent::HANDLE_KIND_CONTROL_RECT, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points handles { { 1, 1 } };
        symbol->GetHandles(&handles, c.kind);
        EXPECT_EQ(handles, c.expected);
    }
    EXPECT_EQ(symbol->GetHandlePoint(8), QPoint(35, 40));
    EXPECT_EQ(symbol->GetHandlePointF(1), QPointF(35, 20));
    // The extent's handles span the bounds, the label included.
    EXPECT_EQ(symbol->GetExtentHandlePoint(4), QPoint(120, 110));
    EXPECT_EQ(symbol->GetExtentHandlePointF(0), QPointF(15, 20));
}

TEST(CDSymbolGeometryTest, ConstrainSizeKeepsRoomForConstrainedChildren)
{
    struct Case
    {
        const char* name;
        Rect child;
        int horizontal;
        int vertical;
        Rect proposed;
        QSize expected;
    };
    // The body runs from (0, 0) to (100, 100).
    const Case cases[] = {
        { "fixed position: its right edge", { 20, 10, 40, 30 }, 2, 0, { 0, 0, 10, 10 }, { 40, 10 } },
        { "fixed position: wider proposals stay", { 20, 10, 40, 30 }, 2, 0, { 0, 0, 60, 10 }, { 60, 10 } },
        { "shift only: its distance to the right edge", { 70, 0, 90, 20 }, 1, 0, { 0, 0, 10, 10 }, { 30, 10 } },
        { "fixed position: its bottom edge", { 0, 20, 10, 45 }, 0, 2, { 0, 0, 10, 10 }, { 10, 45 } },
        { "shift only: its distance to the bottom", { 0, 80, 10, 90 }, 0, 1, { 0, 0, 10, 10 }, { 10, 20 } },
        { "both at once", { 70, 20, 90, 45 }, 1, 2, { 0, 0, 5, 5 }, { 30, 45 } },
        { "unconstrained", { 20, 10, 40, 30 }, 0, 0, { 0, 0, 10, 10 }, { 10, 10 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
        symbol->SetCanContain(true);
        symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
        auto* child = new BoxComponent(c.child.left, c.child.top, c.child.right, c.child.bottom);
        Constrain(child, c.horizontal, c.vertical);
        symbol->AppendChild(child);
        symbol->UpdateRegion();
        EXPECT_EQ(symbol->ConstrainSize(c.proposed), c.expected);
    }
}

TEST(CDSymbolGeometryTest, ScalingKeepsConstrainedChildrenInPlaceOrAtTheirEdgeDistance)
{
    struct Case
    {
        const char* name;
        float offset; // the symbol's own translation
    };
    const Case cases[] = { { "no transform", 0 }, { "translated symbol", 100 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
        symbol->SetCanContain(true);
        symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
        auto* fixed = new BoxComponent(60, 0, 80, 20);
        Constrain(fixed, 2, 0);
        symbol->AppendChild(fixed);
        auto* shifted = new BoxComponent(70, 40, 90, 60);
        Constrain(shifted, 1, 0);
        symbol->AppendChild(shifted);
        auto* free = new BoxComponent(0, 70, 10, 80);
        symbol->AppendChild(free);
        if (c.offset != 0)
            symbol->SetTransform(Translation(c.offset, 0));
        symbol->UpdateRegion();

        const int o = int(c.offset);
        symbol->Scale(2, 1, c.offset, 0);
        EXPECT_EQ(symbol->GetBodyRegion().GetBounds(), (Rect { o, 0, o + 200, 100 }));
        EXPECT_EQ(fixed->GetRegion().GetBounds(), (Rect { o + 60, 0, o + 80, 20 }));
        EXPECT_EQ(shifted->GetRegion().GetBounds(), (Rect { o + 170, 40, o + 190, 60 }));
        EXPECT_EQ(free->GetRegion().GetBounds(), (Rect { o, 70, o + 20, 80 }));
    }
}

TEST(CDSymbolGeometryTest, ScalingAboutAnyAnchorKeepsConstrainedChildrenAndItsInverseUndoesIt)
{
    // A group as the editor scales it from any handle, without a transform of its own; the
    // command undoes by the inverse scale about the same anchor.
    struct Case
    {
        const char* name;
        QPointF anchor;
        Rect whole;
        Rect shifted;
    };
    const Case cases[] = {
        { "top-left handle's anchor", { 100, 100 }, { 100, 100, 300, 220 }, { 270, 200, 290, 215 } },
        { "bottom-right handle's anchor", { 200, 160 }, { 0, 40, 200, 160 }, { 170, 140, 190, 155 } },
        { "centre", { 150, 130 }, { 50, 70, 250, 190 }, { 220, 170, 240, 185 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDSymbolComponent> group(new CDSymbolComponent());
        group->SetCanContain(true);
        auto* whole = new BoxComponent(100, 100, 200, 160);
        group->AppendChild(whole);
        auto* fixed = new BoxComponent(110, 110, 130, 130);
        Constrain(fixed, 2, 2);
        group->AppendChild(fixed);
        // Keeps its distance to the right and bottom edges.
        auto* shifted = new BoxComponent(170, 140, 190, 155);
        Constrain(shifted, 1, 1);
        group->AppendChild(shifted);
        group->UpdateRegion();

        const auto x = float(c.anchor.x());
        const auto y = float(c.anchor.y());
        group->Scale(2, 2, x, y);
        EXPECT_EQ(whole->GetRegion().GetBounds(), c.whole);
        EXPECT_EQ(fixed->GetRegion().GetBounds(), (Rect { 110, 110, 130, 130 }));
        EXPECT_EQ(shifted->GetRegion().GetBounds(), c.shifted);
        EXPECT_EQ(group->GetBodyRegion().GetBounds(), c.whole);

        group->Scale(0.5f, 0.5f, x, y);
        EXPECT_EQ(whole->GetRegion().GetBounds(), (Rect { 100, 100, 200, 160 }));
        EXPECT_EQ(fixed->GetRegion().GetBounds(), (Rect { 110, 110, 130, 130 }));
        EXPECT_EQ(shifted->GetRegion().GetBounds(), (Rect { 170, 140, 190, 155 }));
        EXPECT_EQ(group->GetBodyRegion().GetBounds(), (Rect { 100, 100, 200, 160 }));
    }

    // A body whose scaled width leaves the int range.
    constexpr int kQuarter = std::numeric_limits<int>::max() / 4;
    const SmartPtr<CDSymbolComponent> wide(new CDSymbolComponent());
    wide->SetCanContain(true);
    wide->AppendChild(new BoxComponent(-kQuarter, 0, kQuarter, 100));
    auto* fixed = new BoxComponent(0, 0, 20, 20);
    Constrain(fixed, 2, 2);
    wide->AppendChild(fixed);
    wide->UpdateRegion();
    wide->Scale(4, 1, 0, 0);
    EXPECT_EQ(fixed->GetRegion().GetBounds(), (Rect { 0, 0, 20, 20 }));
}

TEST(CDSymbolGeometryTest, AScaleFactorOfZeroScalesNoChildBack)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->SetCanContain(true);
    symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
    auto* fixed = new BoxComponent(60, 0, 80, 20);
    Constrain(fixed, 2, 2);
    symbol->AppendChild(fixed);
    symbol->UpdateRegion();
    symbol->Scale(0, 1, 0, 0);
    EXPECT_EQ(fixed->GetTransform(), nullptr);
}

TEST(CDSymbolGeometryTest, ScalingMovesEachLabelsCentreAndKeepsItsSize)
{
    const SmartPtr<CDComponent> drawing(new TestModel());
    auto* symbol = new CDSymbolComponent();
    symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
    drawing->AppendChild(symbol);
    CDLabelComponent* right = FreeLabelAt({ 111, 0, 131, 10 });
    CDLabelComponent* below = FreeLabelAt({ -20, 110, 0, 121 });
    symbol->AddLabel(right);
    symbol->AddLabel(below);
    symbol->UpdateRegion();

    // Centres (121, 5) and (-10, 115); x halves, y triples about (0, 0), half away from zero.
    symbol->Scale(0.5f, 3, 0, 0);
    EXPECT_EQ(right->GetBounds(), (Rect { 51, 10, 71, 20 }));
    EXPECT_EQ(below->GetBounds(), (Rect { -15, 340, 5, 351 }));
    EXPECT_EQ(symbol->GetBodyRegion().GetBounds(), (Rect { 0, 0, 50, 300 }));
}

TEST(CDSymbolGeometryTest, OneLabelAnswersHitTestChildAnywhere)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->AppendChild(new TextBoxComponent(0, 0, 50, 50, QStringLiteral("inside")));
    CDLabelComponent* label = LabelAt({ 200, 0, 220, 10 });
    symbol->AddLabel(label);
    symbol->UpdateRegion();
    for (const QPoint at : { QPoint(10, 10), QPoint(210, 5), QPoint(-500, 900) }) {
        SCOPED_TRACE(at.x());
        EXPECT_EQ(symbol->HitTestChild(nullptr, at), label);
    }
}

TEST(CDSymbolGeometryTest, HitTestChildTakesTheTopmostChildUnderThePointThenAnyThatAnswers)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->SetCanContain(true);
    auto* text = new TextBoxComponent(0, 0, 50, 50, QStringLiteral("lower"));
    symbol->AppendChild(text);
    auto* upper = new TextBoxComponent(30, 30, 80, 80, QStringLiteral("upper"));
    symbol->AppendChild(upper);
    auto* plain = new BoxComponent(100, 0, 150, 50);
    symbol->AppendChild(plain);
    symbol->UpdateRegion();

    struct Case
    {
        const char* name;
        QPoint at;
        CDComponent* expected;
    };
    const Case cases[] = {
        { "topmost under the point", { 40, 40 }, upper },
        { "the only one under the point", { 10, 10 }, text },
        { "under a child that does not answer: the topmost that does", { 120, 20 }, upper },
        { "under nothing: the topmost that answers", { 500, 500 }, upper },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(symbol->HitTestChild(nullptr, c.at), c.expected);
    }

    const SmartPtr<CDSymbolComponent> silent(new CDSymbolComponent());
    silent->SetCanContain(true);
    silent->AppendChild(new BoxComponent(0, 0, 50, 50));
    silent->UpdateRegion();
    EXPECT_EQ(silent->HitTestChild(nullptr, { 10, 10 }), nullptr);
}

// Notes the double-clicks it got and answers `handles`.
class ClickedBox : public BoxComponent
{
public:
    ClickedBox(int left, int top, int right, int bottom, bool handles)
        : BoxComponent(left, top, right, bottom)
        , m_handles(handles)
    { }
    bool OnDoubleClick(void* controller, QPoint) override
    {
        lastController = controller;
        ++clicks;
        return m_handles;
    }
    int clicks = 0;
    void* lastController = nullptr;

private:
    bool m_handles;
};

TEST(CDSymbolGeometryTest, DoubleClicksGoToTheTopmostChildUnderThePoint)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->SetCanContain(true);
    auto* lower = new ClickedBox(0, 0, 50, 50, true);
    symbol->AppendChild(lower);
    auto* upper = new ClickedBox(30, 30, 80, 80, false);
    symbol->AppendChild(upper);
    symbol->UpdateRegion();
    int controller = 0;

    EXPECT_FALSE(symbol->OnDoubleClick(&controller, { 40, 40 }));
    EXPECT_EQ(upper->clicks, 1);
    EXPECT_EQ(upper->lastController, &controller);
    EXPECT_EQ(lower->clicks, 0);
    EXPECT_TRUE(symbol->OnDoubleClick(&controller, { 10, 10 }));
    EXPECT_EQ(lower->clicks, 1);
    EXPECT_FALSE(symbol->OnDoubleClick(&controller, { 200, 200 }));
    EXPECT_EQ(lower->clicks + upper->clicks, 2);

    // A wrapper hands it to its inner component wherever the point is.
    const SmartPtr<CDSymbolComponent> wrapper(new CDSymbolComponent());
    auto* inner = new ClickedBox(0, 0, 10, 10, true);
    wrapper->AppendChild(inner);
    EXPECT_TRUE(wrapper->OnDoubleClick(nullptr, { 300, 300 }));
    EXPECT_EQ(inner->clicks, 1);
}

TEST(CDSymbolGeometryTest, LabelsArePlacedAroundTheFrameByTheirAnchor)
{
    // Frame (1, 1, 102, 62): middles 51 and 31. Label 21 x 11: halves 10 and 5.
    struct Case
    {
        int controlPoint;
        QPoint expected;
    };
    const Case cases[]
        = { { 0, { -20, -10 } }, { 1, { 41, -10 } }, { 2, { 102, -10 } }, { 3, { 102, 26 } }, { 4, { 102, 62 } },
              { 5, { 41, 62 } }, { 6, { -20, 62 } }, { 7, { -20, 26 } }, { 8, { 41, 26 } }, { 9, { 0, 0 } } };
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    symbol->AppendChild(new BoxComponent(1, 1, 102, 62));
    symbol->UpdateRegion();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlPoint);
        const SmartPtr<CDLabelComponent> label(LabelAt({ 300, 300, 321, 311 }, c.controlPoint));
        EXPECT_EQ(symbol->GetLabelPosition(label.Get()), c.expected);
        // The spacings are added to every anchor's place.
        label->SetIntValue(PROP_HORZ_SPACING, 3);
        label->SetIntValue(PROP_VERT_SPACING, -2);
        EXPECT_EQ(symbol->GetLabelPosition(label.Get()), c.expected + QPoint(3, -2));
    }
    // A label that is not oriented stays where it is.
    const SmartPtr<CDLabelComponent> free(LabelAt({ 300, 300, 321, 311 }, 2));
    free->SetIntValue(PROP_ENABLE_ORIENTATION, 0);
    EXPECT_EQ(symbol->GetLabelPosition(free.Get()), QPoint(300, 300));
}

TEST(CDSymbolGeometryTest, PlaceLabelTakesTheMovedLabelIntoTheBoundsAndTheIndex)
{
    const SmartPtr<IndexedDrawing> drawing(new IndexedDrawing());
    auto* symbol = new CDSymbolComponent();
    symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
    drawing->AppendChild(symbol);
    CDLabelComponent* label = FreeLabelAt({ 110, 0, 130, 10 });
    symbol->AddLabel(label);
    symbol->UpdateRegion();
    const Rect before = symbol->GetBounds();

    label->SetVertices({ { 300, 200 }, { 320, 200 }, { 320, 210 }, { 300, 210 } });
    // The label's own rebuild, which does not tell its owner as the label's override does.
    CDRgn region;
    label->CDComponent::RecalcRegion(&region, false);
    symbol->PlaceLabel(label);
    EXPECT_EQ(symbol->GetBounds(), (Rect { 0, 0, 320, 210 }));
    EXPECT_EQ(symbol->GetRegion().HitTest(310, 205, 0), 1);
    EXPECT_EQ(symbol->CDComponent::GetPreviousBounds(), before);
    EXPECT_EQ(IndexedDrawing::Found(drawing->components, { 250, 150 }), std::set<CDComponent*> { symbol });
}

TEST(CDSymbolGeometryTest, MoveDependentsAreTheLabelsNotYetListed)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    CDLabelComponent* first = LabelAt({ 0, 0, 10, 10 });
    CDLabelComponent* second = LabelAt({ 0, 20, 10, 30 });
    symbol->AddLabel(first);
    symbol->AddLabel(second);
    CCArray_T<CDComponent*> dependents;
    dependents.Add(second);
    EXPECT_EQ(symbol->GetMoveDependents(&dependents), 1);
    EXPECT_EQ(dependents.Items(), (std::vector<CDComponent*> { second, first }));
    EXPECT_EQ(symbol->GetMoveDependents(&dependents), 0);
    CCArray_T<CDComponent*> none;
    EXPECT_EQ(symbol->GetRotateDependents(&none) + symbol->GetScaleDependents(&none), 0);
}

TEST(CDSymbolGeometryTest, MovingTheSymbolMovesEveryPortOnce)
{
    struct Case
    {
        const char* name;
        void (*move)(CDSymbolComponent&);
    };
    const Case cases[] = {
        { "OffsetBy", [](CDSymbolComponent& s) { s.OffsetBy(5, 7); } },
        { "MoveBy", [](CDSymbolComponent& s) { s.MoveBy(5, 7); } },
        { "SetOrigin", [](CDSymbolComponent& s) { s.SetOrigin(s.GetOrigin().x() + 5, s.GetOrigin().y() + 7); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDSymbolComponent> symbol(SymbolWithPorts({ { 10, 10 } }));
        symbol->SetCanContain(true);
        auto* nested = SymbolWithPorts({ { 30, 30 } });
        nested->SetCanContain(true);
        nested->AppendChild(new BoxComponent(20, 20, 40, 40));
        symbol->AppendChild(nested);
        symbol->UpdateRegion();

        c.move(*symbol);
        EXPECT_EQ(PortOf(*symbol, 0)->GetLocation(), QPoint(15, 17));
        EXPECT_EQ(PortOf(*nested, 0)->GetLocation(), QPoint(35, 37));
    }
}

TEST(CDSymbolGeometryTest, APositionRecordRestoresTheChildrenOrTheInnerVertices)
{
    const SmartPtr<CDSymbolComponent> group(new CDSymbolComponent());
    group->SetCanContain(true);
    auto* first = new BoxComponent(0, 0, 10, 10);
    auto* second = new BoxComponent(20, 0, 30, 10);
    group->AppendChild(first);
    group->AppendChild(second);
    group->UpdateRegion();
    const std::unique_ptr<CDComponentPosition> saved = group->SavePosition();
    EXPECT_EQ(saved->GetChildPositions().size(), 2u);
    first->Translate(50, 0);
    second->Scale(3, 3, 20, 0);
    group->Translate(0, 40);
    EXPECT_TRUE(group->RestorePosition(saved.get()));
    EXPECT_EQ(first->GetRegion().GetBounds(), (Rect { 0, 0, 10, 10 }));
    EXPECT_EQ(second->GetRegion().GetBounds(), (Rect { 20, 0, 30, 10 }));
    EXPECT_EQ(group->GetTransform(), nullptr);
    EXPECT_FALSE(group->RestorePosition(nullptr));

    const SmartPtr<CDSymbolComponent> wrapper(new CDSymbolComponent());
    auto* shape = new CDPointComponent();
    shape->SetVertices({ { 0, 0 }, { 10, 0 }, { 10, 20 } });
    shape->SetCtrlHandles({ { 5, 5 } });
    wrapper->AppendChild(shape);
    const std::unique_ptr<CDComponentPosition> vertices = wrapper->SavePosition();
    EXPECT_EQ(vertices->GetVertices(), (Points { { 0, 0 }, { 10, 0 }, { 10, 20 } }));
    EXPECT_EQ(vertices->GetCtrlPoints(), (Points { { 5, 5 } }));
    shape->SetVertices({ { 1, 1 }, { 2, 2 } });
    shape->SetCtrlHandles({ { 9, 9 } });
    EXPECT_TRUE(wrapper->RestorePosition(vertices.get()));
    Points restored;
    shape->GetVertices(&restored);
    EXPECT_EQ(restored, (Points { { 0, 0 }, { 10, 0 }, { 10, 20 } }));
    shape->GetCtrlHandles(&restored);
    EXPECT_EQ(restored, (Points { { 5, 5 } }));
}

TEST(CDSymbolGeometryTest, APositionRecordPutsBackTheLabelsThatScalingMoved)
{
    const SmartPtr<CDComponent> drawing(new TestModel());
    auto* symbol = new CDSymbolComponent();
    symbol->AppendChild(new BoxComponent(0, 0, 100, 100));
    drawing->AppendChild(symbol);
    CDLabelComponent* label = FreeLabelAt({ 111, 0, 131, 10 });
    symbol->AddLabel(label);
    symbol->UpdateRegion();
    const Rect before = symbol->GetBounds();
    const std::unique_ptr<CDComponentPosition> saved = symbol->SavePosition();

    symbol->Scale(2, 2, 0, 0);
    ASSERT_NE(label->GetBounds(), (Rect { 111, 0, 131, 10 }));
    EXPECT_TRUE(symbol->RestorePosition(saved.get()));
    EXPECT_EQ(label->GetBounds(), (Rect { 111, 0, 131, 10 }));
    EXPECT_EQ(symbol->GetBodyRegion().GetBounds(), (Rect { 0, 0, 100, 100 }));
    EXPECT_EQ(symbol->GetBounds(), before);
}

TEST(CDSymbolGeometryTest, TheOutlineCopyIsInTheParentsSpaceAndLeavesTheStoredRegionsAlone)
{
    const SmartPtr<CDComponent> drawing(new TestModel());
    auto* frame = new CDComponent();
    frame->SetTransform(Translation(100, 0));
    drawing->AppendChild(frame);
    auto* symbol = SymbolWithPorts({ { 0, 0 } });
    symbol->SetCanContain(true);
    symbol->SetTransform(Translation(10, 0));
    auto* box = new BoxComponent(0, 0, 20, 20);
    symbol->AppendChild(box);
    frame->AppendChild(symbol);
    PortOf(*symbol, 0)->SetLocation({ 130, 5 });
    symbol->UpdateRegion();
    ASSERT_EQ(box->GetRegion().GetBounds(), (Rect { 110, 0, 130, 20 }));

    CDRgn copy;
    symbol->GetRegionCopy(&copy);
    EXPECT_EQ(copy.GetBounds(), (Rect { 10, 0, 30, 20 }));
    EXPECT_EQ(box->GetRegion().GetBounds(), (Rect { 110, 0, 130, 20 }));
    EXPECT_EQ(PortOf(*symbol, 0)->GetBounds(), (Rect { 130, 5, 130, 5 }));
    EXPECT_EQ(CDTransformStack::ForThisThread().GetDepth(), 0);
}

TEST(CDSymbolGeometryTest, TextAndPreviousBoundsAreTheChildrensUnion)
{
    const SmartPtr<CDSymbolComponent> symbol(new OutlinedSymbol({ 0, 0, 500, 500 }));
    symbol->UpdateRegion();
    EXPECT_EQ(symbol->GetTextBounds(), Rect {});
    EXPECT_EQ(symbol->GetPreviousBounds(), Rect {});

    symbol->SetCanContain(true);
    auto* first = new BoxComponent(10, 10, 20, 20);
    auto* second = new BoxComponent(40, 0, 50, 5);
    symbol->AppendChild(first);
    symbol->AppendChild(second);
    symbol->UpdateRegion();
    EXPECT_EQ(symbol->GetTextBounds(), (Rect { 10, 0, 50, 20 }));
    second->SetTransform(Translation(0, 100));
    symbol->UpdateRegion();
    EXPECT_EQ(symbol->GetTextBounds(), (Rect { 10, 10, 50, 105 }));
    EXPECT_EQ(symbol->GetPreviousBounds(), (Rect { 10, 0, 50, 20 }));
}

} // namespace
