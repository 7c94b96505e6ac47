#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/shapes/CDArrowLinkShape.h"
#include "diagram/shapes/CDBezierLinkShape.h"
#include "diagram/shapes/CDLineLinkShape.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDLinkLabelComponent.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/LinkTestSupport.h"
#include "tests/support/FixedDisplayMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace Common;
using componenttest::PortOf;
using componenttest::SymbolWithPorts;
using linktest::LinkBetween;
using linktest::MakeShape;
using linktest::PortFreeFlag;
using linktest::WorldVertices;
using Points = std::vector<QPoint>;

int IntValue(const CDComponent& component, int id)
{
    int value = -1;
    component.GetIntValue(id, &value);
    return value;
}

// Two plain symbols with a port each under one parent, for links to join.
struct TwoSymbols
{
    SmartPtr<CDComponent> parent { new CDComponent() };
    CDSymbolComponent* first = SymbolWithPorts({ { 10, 20 } });
    CDSymbolComponent* second = SymbolWithPorts({ { 110, 60 } });

    TwoSymbols()
    {
        parent->AppendChild(first);
        parent->AppendChild(second);
        first->SetId(1);
        second->SetId(2);
    }
    [[nodiscard]] CDPortComponent* FirstPort() const { return PortOf(*first, 0); }
    [[nodiscard]] CDPortComponent* SecondPort() const { return PortOf(*second, 0); }
};

TEST(CDLinkComponentTest, NewLinkHasTwoFreeEndPortsAndItsThreeValues)
{
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
    ASSERT_EQ(link->GetOwnPorts().GetSize(), 2);
    for (const int end : { 0, 1 }) {
        SCOPED_TRACE(end);
        CDPortComponent* endPort = link->GetEndPort(end);
        EXPECT_NE(dynamic_cast<CDCirclePort*>(endPort), nullptr);
        EXPECT_EQ(endPort->GetOwner(), link.Get());
        EXPECT_EQ(PortFreeFlag(*endPort), 1);
    }
    EXPECT_EQ(IntValue(*link, PROP_LINK_SPACING), 4);
    EXPECT_EQ(IntValue(*link, PROP_FOLLOW_CONNECTION), 1);
    EXPECT_EQ(IntValue(*link, PROP_ANCHOR_ENDPOINTS), 1);
    EXPECT_EQ(link->GetTypeId(), 3);
    EXPECT_FALSE(link->IsClosed());
    EXPECT_EQ(link->GetLinkShape(), nullptr);
    EXPECT_EQ(link->GetInnerComponent(), nullptr);
    const std::vector<int> ids = diagramtest::DescriptorIds(*link);
    for (const int id : { PROP_ATTACH_AT_PERIMETER, PROP_FOLLOW_CONNECTION, PROP_ANCHOR_ENDPOINTS, PROP_LINK_SPACING })
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    EXPECT_NE(QueryFacet<IODEdge>(link.Get()), nullptr);
    EXPECT_NE(QueryFacet<IODNode>(link.Get()), nullptr);
}

TEST(CDLinkComponentTest, TypeIdIsTheBlockArrowsWhenItDrawsOne)
{
    const Points points = { { 0, 0 }, { 100, 0 } };
    struct Case
    {
        const char* name;
        SmartPtr<CDComponent> shape;
        int typeId;
    };
    const Case cases[] = {
        { "no shape", nullptr, 3 },
        { "line", MakeShape<CDLineLinkShape>(points).Get(), 3 },
        { "Bezier", MakeShape<CDBezierLinkShape>(points).Get(), 3 },
        { "block arrow", MakeShape<CDArrowLinkShape>(points).Get(), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
        if (c.shape) {
            ASSERT_TRUE(link->SetLinkShape(QueryFacet<IODLinkShape>(c.shape.Get())));
        }
        EXPECT_EQ(link->GetTypeId(), c.typeId);
    }
}

TEST(CDLinkComponentTest, SettingAShapeReplacesChildZero)
{
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
    EXPECT_FALSE(link->SetLinkShape(nullptr));
    const SmartPtr<CDLineLinkShape> line = MakeShape<CDLineLinkShape>({ { 0, 0 }, { 50, 0 } });
    const SmartPtr<CDArrowLinkShape> arrow = MakeShape<CDArrowLinkShape>({ { 0, 0 }, { 50, 0 } });
    ASSERT_TRUE(link->SetLinkShape(line.Get()));
    ASSERT_TRUE(link->SetLinkShape(arrow.Get()));
    ASSERT_EQ(link->GetChildCount(), 1);
    EXPECT_EQ(link->GetChild(0), arrow.Get());
    EXPECT_EQ(link->GetInnerComponent(), arrow.Get());
    EXPECT_EQ(link->GetShapeComponent(), arrow.Get());
    EXPECT_EQ(line->GetParent(), nullptr);
    EXPECT_FALSE(link->SetLinkShape(nullptr));
    EXPECT_EQ(link->GetChild(0), arrow.Get());
}

TEST(CDLinkComponentTest, AnEndJoinsOnePortAtATime)
{
    const TwoSymbols drawing;
    auto* link = new CDLinkComponent();
    drawing.parent->AppendChild(link);
    CDPortComponent* end = link->GetEndPort(0);

    ASSERT_NE(link->ConnectSource(drawing.FirstPort()), nullptr);
    EXPECT_EQ(PortFreeFlag(*end), 0);
    EXPECT_EQ(link->GetSourcePort(), drawing.FirstPort());
    EXPECT_EQ(link->GetSourceSymbol(), drawing.first);
    EXPECT_EQ(link->ConnectSource(drawing.SecondPort()), nullptr);
    EXPECT_EQ(link->GetSourcePort(), drawing.FirstPort());

    link->DisconnectSource();
    EXPECT_EQ(PortFreeFlag(*end), 1);
    EXPECT_EQ(link->GetSourcePort(), nullptr);
    EXPECT_TRUE(drawing.first->GetOwnConnections().IsEmpty());
    ASSERT_NE(link->ConnectSource(drawing.SecondPort()), nullptr);
    EXPECT_EQ(link->GetSourceSymbol(), drawing.second);
    EXPECT_EQ(link->GetTargetPort(), nullptr);
    // Never the link to itself.
    EXPECT_EQ(link->Connect(link->GetEndPort(1), link->GetEndPort(0)), nullptr);
}

TEST(CDLinkComponentTest, CreatingBetweenPortsJoinsPlacesAndNamesTheLink)
{
    const TwoSymbols drawing;
    CDLinkComponent* link = LinkBetween(*drawing.parent, drawing.FirstPort(), drawing.SecondPort());

    auto* shape = dynamic_cast<CDLineLinkShape*>(link->GetChild(0));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(link->GetInnerComponent(), shape);
    EXPECT_EQ(WorldVertices(*shape), (Points { { 10, 20 }, { 110, 60 } }));
    EXPECT_EQ(link->GetEndPort(0)->GetLocation(), QPoint(10, 20));
    EXPECT_EQ(link->GetEndPort(1)->GetLocation(), QPoint(110, 60));
    EXPECT_EQ(link->GetTargetSymbol(), drawing.second);
    EXPECT_EQ(link->GetTypeName(), QString("Connector"));
    for (const int end : { 0, 1 }) {
        SCOPED_TRACE(end);
        const auto* edit = dynamic_cast<const CDEditProperties*>(link->GetEndPort(end)->FindProperty(PROP_EDIT, false));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetFlag(PROP_CAN_SELECT - PROP_EDIT), 0);
        EXPECT_EQ(PortFreeFlag(*link->GetEndPort(end)), 0);
    }
    // A joined end port is no longer offered to the next connector.
    EXPECT_EQ(link->FindPortAt(QPoint(10, 20), 3, false), nullptr);
}

TEST(CDLinkComponentTest, ACopyHasItsOwnShapeAndIsJoinedToNothing)
{
    const TwoSymbols drawing;
    const SmartPtr<CDBezierLinkShape> curve(new CDBezierLinkShape());
    CDLinkComponent* link = LinkBetween(*drawing.parent, drawing.FirstPort(), drawing.SecondPort(), curve.Get());
    const SmartPtr<CDComponent> copy(link->Clone());
    auto* copied = dynamic_cast<CDLinkComponent*>(copy.Get());
    ASSERT_NE(copied, nullptr);
    auto* copiedCurve = dynamic_cast<CDBezierLinkShape*>(copied->GetChild(0));
    ASSERT_NE(copiedCurve, nullptr);
    EXPECT_NE(copiedCurve, curve.Get());
    EXPECT_EQ(copied->GetLinkShape(), static_cast<IODLinkShape*>(copiedCurve));
    EXPECT_EQ(WorldVertices(*copiedCurve), WorldVertices(*curve));
    EXPECT_TRUE(copied->GetOwnConnections().IsEmpty());
    for (const int end : { 0, 1 }) {
        SCOPED_TRACE(end);
        EXPECT_EQ(copied->GetEndPort(end)->GetOwner(), copied);
        EXPECT_EQ(PortFreeFlag(*copied->GetEndPort(end)), 1);
    }
}

TEST(CDLinkComponentTest, ALabelSitsItsDistanceToTheLeftOfTheLinkAtItsPercent)
{
    struct Case
    {
        const char* name;
        Points vertices;
        int percent;
        int distance;
        QPoint spacing; // (0, 0): no Orientation value
        QPoint position;
    };
    const Case cases[] = {
        { "drawn left to right", { { 0, 0 }, { 100, 0 } }, 50, 20, {}, { 50, -20 } },
        { "drawn right to left", { { 100, 0 }, { 0, 0 } }, 50, 20, {}, { 50, 20 } },
        { "drawn downward", { { 0, 0 }, { 0, 100 } }, 50, 20, {}, { 20, 50 } },
        { "a quarter along a bent link", { { 0, 0 }, { 100, 0 }, { 100, 100 } }, 25, 10, {}, { 50, -10 } },
        { "plus the spacings", { { 0, 0 }, { 100, 0 } }, 50, 20, { 5, 7 }, { 55, -13 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
        link->CreateWithPoints(&c.vertices, nullptr, nullptr);
        const SmartPtr<CDLabelComponent> label(new CDLabelComponent());
        label->SetProperty(CDLineOrientation());
        label->SetIntValue(PROP_LINE_ORIENTATION + 1, c.percent);
        label->SetIntValue(PROP_LINE_ORIENTATION + 3, c.distance);
        if (c.spacing != QPoint()) {
            label->SetProperty(CDOrientationProperties());
            label->SetIntValue(PROP_HORZ_SPACING, c.spacing.x());
            label->SetIntValue(PROP_VERT_SPACING, c.spacing.y());
        }
        EXPECT_EQ(link->GetLabelPosition(label.Get()), c.position);
    }
}

// Link, label and spacings from a record may lie anywhere in the int range.
TEST(CDLinkComponentTest, LabelPlacementSaturatesAtTheIntLimits)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case
    {
        const char* name;
        Points vertices;
        bool alongTheLine;
        int distance;
        int controlPoint;
        QPoint spacing;
        QPoint position;
    };
    const Case cases[] = {
        { "along the line, spacings at the limits", { { 0, 0 }, { 100, 0 } }, true, 20, 8, { kMax, kMin }, { kMax, kMin } },
        // Single precision cannot tell the ends apart there, so no distance across is asked.
        { "along a line at the right edge", { { kMax - 10, 0 }, { kMax, 0 } }, true, 0, 8, { 100, -5 }, { kMax, -5 } },
        { "top left of the bounds", { { -50, -50 }, { 100, 0 } }, false, 0, 0, { kMin, kMin }, { kMin, kMin } },
        { "bottom right of the bounds", { { -50, -50 }, { 100, 20 } }, false, 0, 4, { kMax, kMax }, { kMax, kMax } },
        { "middle of a link across the int range", { { kMin + 5, kMin + 5 }, { kMax - 5, kMax - 5 } }, false, 0, 8, {},
            { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
        link->CreateWithPoints(&c.vertices, nullptr, nullptr);
        const SmartPtr<CDLabelComponent> label(new CDLabelComponent(c.controlPoint));
        if (c.alongTheLine) {
            label->SetProperty(CDLineOrientation());
            label->SetIntValue(PROP_LINE_ORIENTATION + 3, c.distance);
        }
        label->SetIntValue(PROP_HORZ_SPACING, c.spacing.x());
        label->SetIntValue(PROP_VERT_SPACING, c.spacing.y());
        const QPoint position = link->GetLabelPosition(label.Get());
        // The middle of a link's bounds, which its outline widens a little.
        EXPECT_NEAR(position.x(), c.position.x(), 2);
        EXPECT_NEAR(position.y(), c.position.y(), 2);
    }
}

TEST(CDLinkComponentTest, AnchoredEndsGoBackToTheirPortsWhenTheLinkMoves)
{
    struct Case
    {
        const char* name;
        int anchor;
        Points vertices;
    };
    const Case cases[] = {
        { "anchored", 1, { { 10, 20 }, { 110, 60 } } },
        { "not anchored", 0, { { 30, 30 }, { 130, 70 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoSymbols drawing;
        CDLinkComponent* link = LinkBetween(*drawing.parent, drawing.FirstPort(), drawing.SecondPort());
        link->SetProperty(CDBoolProperty(PROP_ANCHOR_ENDPOINTS, c.anchor));
        link->Translate(20, 10);
        EXPECT_EQ(WorldVertices(*link), c.vertices);
        EXPECT_EQ(link->GetEndPort(0)->GetLocation(), c.vertices.front());
        EXPECT_EQ(link->GetEndPort(1)->GetLocation(), c.vertices.back());
    }
}

TEST(CDLinkComponentTest, HandlesAndVertexEditsAreTheShapes)
{
    const Points points = { { 0, 0 }, { 50, 0 }, { 100, 0 } };
    struct Case
    {
        const char* name;
        SmartPtr<CDComponent> shape;
        bool canInsert;
        bool canDelete;
    };
    const Case cases[] = {
        { "no shape", nullptr, false, false },
        { "line", MakeShape<CDLineLinkShape>(points).Get(), true, true },
        { "Bezier", MakeShape<CDBezierLinkShape>({ { 0, 0 }, { 30, 0 }, { 60, 0 }, { 100, 0 } }).Get(), false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
        if (c.shape) {
            ASSERT_TRUE(link->SetLinkShape(QueryFacet<IODLinkShape>(c.shape.Get())));
        }
        EXPECT_EQ(link->CanInsertVertex(), c.canInsert);
        EXPECT_EQ(link->CanDeleteVertex(), c.canDelete);
        EXPECT_TRUE(link->HasVertexHandles());
        const CDComponent& handled = c.shape ? *c.shape : static_cast<const CDComponent&>(*link);
        for (const quint16 kind : { quint16(0), quint16(1) }) {
            Points expected;
            if (c.shape)
                handled.GetHandles(&expected, kind);
            else
                link->CDComponent::GetHandles(&expected, kind);
            Points handles;
            link->GetHandles(&handles, kind);
            EXPECT_EQ(handles, expected) << kind;
        }
        link->SetIntValue(PROP_LAYER_FLAGS, 7);
        EXPECT_FALSE(link->HasVertexHandles());
    }
}

TEST(CDLinkComponentTest, ANewLabelHalfWayAlongHasItsAnchorOnTheLink)
{
    testsupport::FixedDisplayMetrics metrics;
    CMemoryGraphicsContext context;
    struct Case
    {
        const char* name;
        Points vertices;
        int distance;
        QPoint anchor;
    };
    const Case cases[] = {
        { "on a link drawn left to right", { { 0, 0 }, { 100, 0 } }, 20, { 50, -20 } },
        { "on the same link drawn right to left", { { 100, 0 }, { 0, 0 } }, 20, { 50, 20 } },
        { "on the link itself", { { 0, 0 }, { 100, 0 } }, 0, { 50, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> parent(new CDComponent());
        auto* link = new CDLinkComponent();
        parent->AppendChild(link);
        link->CreateWithPoints(&c.vertices, nullptr, nullptr);
        CDLabelComponent* label = link->AddLabelAt(QStringLiteral("Hello"), 4, &context);
        ASSERT_NE(dynamic_cast<CDLinkLabelComponent*>(label), nullptr);
        EXPECT_EQ(label->GetOwner(), link);
        EXPECT_EQ(parent->IndexOfChild(label), 1);
        EXPECT_EQ(IntValue(*label, PROP_CONTROL_POINT), 4);
        EXPECT_EQ(IntValue(*label, PROP_ENABLE_ORIENTATION), 1);
        EXPECT_EQ(IntValue(*label, PROP_LINE_ORIENTATION + 1), 50);
        label->SetIntValue(PROP_LINE_ORIENTATION + 3, c.distance);

        const Rect frame = label->GetBounds();
        ASSERT_GT(frame.Width(), 0);
        ASSERT_GT(frame.Height(), 0);
        // Control point 4 is the frame's bottom-right corner.
        EXPECT_EQ(link->GetLabelPosition(label) + QPoint(frame.Width(), frame.Height()), c.anchor);
    }
}

TEST(CDLinkComponentTest, CreateLabelListsALinkLabel)
{
    testsupport::FixedDisplayMetrics metrics;
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
    CDLabelComponent* label = link->CreateLabel(8);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(link->GetLabels().GetSize(), 1);
    EXPECT_EQ(link->GetLabels()[0].Get(), label);
    QString text;
    EXPECT_TRUE(label->GetStringValue(PROP_TEXT, &text));
    EXPECT_EQ(text, QStringLiteral("Link Label"));
}

TEST(CDLinkComponentTest, DefaultPropertiesOnlySetTheTwoFlags)
{
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
    link->SetIntValue(PROP_FOLLOW_CONNECTION, 0);
    link->SetIntValue(PROP_ANCHOR_ENDPOINTS, 0);
    CDPropertySetContainer style;
    style.AddValue(std::make_unique<CDIntProperty>(PROP_LINK_SPACING, 30), true);
    style.AddValue(std::make_unique<CDIntProperty>(PROP_ORTHOGONAL, 1), true);
    link->SetDefaultProperties(style);
    EXPECT_EQ(IntValue(*link, PROP_FOLLOW_CONNECTION), 1);
    EXPECT_EQ(IntValue(*link, PROP_ANCHOR_ENDPOINTS), 1);
    EXPECT_EQ(IntValue(*link, PROP_LINK_SPACING), 4);
    EXPECT_EQ(link->FindProperty(PROP_ORTHOGONAL, false), nullptr);
}

// Keeps its connections where they are when a joined end moves: it neither follows nor
// lets go.
class AnchoredSymbol : public CDSymbolComponent
{
public:
    bool OnConnectionChanged(CDConnection*) override { return false; }
};

TEST(CDLinkComponentTest, DraggingAnEndPort)
{
    struct Case
    {
        const char* name;
        CDSymbolComponent* target; // null: the end is not joined
        QPoint lastVertex;
        int targetFlag;
    };
    const Case cases[] = {
        { "a free end moves the last vertex", nullptr, { 110, 0 }, 1 },
        { "an end joined to a symbol that holds it returns", new AnchoredSymbol(), { 100, 0 }, 0 },
        { "a plain symbol lets go of an end pulled off it", new CDSymbolComponent(), { 110, 0 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> parent(new CDComponent());
        CDPortComponent* port = nullptr;
        if (c.target != nullptr) {
            parent->AppendChild(c.target);
            port = new CDCirclePort();
            c.target->AddPort(port);
            port->SetLocation(QPoint(100, 0));
        }
        auto* link = new CDLinkComponent();
        parent->AppendChild(link);
        const Points points = { { 0, 0 }, { 100, 0 } };
        link->CreateWithPoints(&points, nullptr, port);

        EXPECT_EQ(link->MovePort(link->GetEndPort(1), 10, 0), 1);
        EXPECT_EQ(WorldVertices(*link), (Points { { 0, 0 }, c.lastVertex }));
        EXPECT_EQ(link->GetEndPort(1)->GetLocation(), c.lastVertex);
        EXPECT_EQ(link->GetEndPort(0)->GetLocation(), QPoint(0, 0));
        EXPECT_EQ(PortFreeFlag(*link->GetEndPort(1)), c.targetFlag);
    }
}

TEST(CDLinkComponentTest, MovingASymbolBringsEveryJoinedEndOntoItsPort)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    CDSymbolComponent* hub = SymbolWithPorts({ { 0, 0 }, { 0, 40 } });
    CDSymbolComponent* left = SymbolWithPorts({ { -100, 0 } });
    CDSymbolComponent* right = SymbolWithPorts({ { 100, 0 }, { 100, 40 } });
    for (CDSymbolComponent* symbol : { hub, left, right })
        parent->AppendChild(symbol);
    // Two links share the hub's first port; the hub is the target of the third.
    CDLinkComponent* out1 = LinkBetween(*parent, PortOf(*hub, 0), PortOf(*right, 0));
    CDLinkComponent* out2 = LinkBetween(*parent, PortOf(*hub, 0), PortOf(*right, 1));
    CDLinkComponent* in = LinkBetween(*parent, PortOf(*left, 0), PortOf(*hub, 1));

    linktest::MoveSymbol(*hub, 30, 20);

    struct Expected
    {
        const char* name;
        CDLinkComponent* link;
        Points vertices;
    };
    const Expected expected[] = {
        { "first link out", out1, { { 30, 20 }, { 100, 0 } } },
        { "second link out", out2, { { 30, 20 }, { 100, 40 } } },
        { "link in", in, { { -100, 0 }, { 30, 60 } } },
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(WorldVertices(*e.link), e.vertices);
        EXPECT_EQ(e.link->GetEndPort(0)->GetLocation(), e.vertices.front());
        EXPECT_EQ(e.link->GetEndPort(1)->GetLocation(), e.vertices.back());
    }
}

TEST(CDLinkComponentTest, AsAnEdgeItRunsFromTheSourceSymbolToTheTarget)
{
    const TwoSymbols drawing;
    CDLinkComponent* link = LinkBetween(*drawing.parent, drawing.FirstPort(), drawing.SecondPort());
    link->SetId(3);
    IODNode* source = nullptr;
    IODNode* target = nullptr;
    link->GetNodes(&source, &target);
    EXPECT_EQ(source, QueryFacet<IODNode>(drawing.first));
    EXPECT_EQ(target, QueryFacet<IODNode>(drawing.second));
    EXPECT_EQ(componenttest::RefCount(drawing.first), 2);
    source->Release();
    target->Release();
    EXPECT_EQ(drawing.first->GetOutEdgeCount(), 1);
    EXPECT_EQ(drawing.first->GetInEdgeCount(), 0);
    EXPECT_EQ(drawing.second->GetInEdgeCount(), 1);

    link->DisconnectTarget();
    EXPECT_EQ(link->GetTargetNode(), nullptr);
    IODNode* alone = link->GetSourceNode();
    EXPECT_EQ(alone, QueryFacet<IODNode>(drawing.first));
    alone->Release();
}

TEST(CDLinkComponentTest, ALinkThatRemovesItselfLivesUntilItsHandlerReturns)
{
    struct Case
    {
        const char* name;
        int autoRemove;
        int childrenLeft;
    };
    // The parent holds the symbols and the only reference to the link.
    const Case cases[] = {
        { "marked: the link goes with the symbol", 1, 1 },
        { "unmarked: the link stays", 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoSymbols drawing;
        CDLinkComponent* link = LinkBetween(*drawing.parent, drawing.FirstPort(), drawing.SecondPort());
        link->SetProperty(CDIntProperty(PROP_LINK_AUTO_REMOVE, c.autoRemove));
        const SmartPtr<CDSymbolComponent> removed(drawing.first);
        drawing.parent->RemoveChildComponent(drawing.first);
        EXPECT_EQ(drawing.parent->GetChildCount(), c.childrenLeft);
        EXPECT_EQ(drawing.parent->GetChild(0), drawing.second);
    }
}

TEST(CDLinkComponentTest, OnlyItsOwnConnectionsMoveOrRemoveTheLink)
{
    const TwoSymbols drawing;
    CDLinkComponent* link = LinkBetween(*drawing.parent, drawing.FirstPort(), nullptr);
    link->SetProperty(CDIntProperty(PROP_LINK_AUTO_REMOVE, 1));
    const SmartPtr<CDConnection> stranger(new CDConnection());
    EXPECT_EQ(link->OnConnectionMoved(stranger.Get()), 0);
    EXPECT_TRUE(link->OnConnectionBroken(stranger.Get()));
    EXPECT_EQ(drawing.parent->IndexOfChild(link), 2);
}

} // namespace
