#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/commands/CDComponentTracker.h"

#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRectComponent.h"
#include "diagram/components/IODVertices.h"

#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

#include "tests/diagram/commands/CommandTestSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/shapes/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Common::Rect;
using Components = CDComponentSetTracker::Components;

// A rectangle whose width must stay between two bounds, as a constrained kind's would.
class WidthBoundRect : public CDRectComponent
{
public:
    WidthBoundRect(int least, int most)
        : m_least(least)
        , m_most(most)
    { }
    QSize ConstrainSize(const Rect& proposed) const override
    {
        return { std::clamp(proposed.Width(), m_least, m_most), proposed.Height() };
    }

private:
    int m_least;
    int m_most;
};

// A port drawn as a square 10 wide about its point, so that its centre and its corner differ.
class SquarePort : public CDPortComponent
{
public:
    void BuildRegion(CDRgn* region) override
    {
        const QPoint at = GetLocation();
        const QPoint corners[] = { at + QPoint(-5, -5), at + QPoint(5, -5), at + QPoint(5, 5), at + QPoint(-5, 5) };
        region->SetPolyline(corners, 4);
    }
};

SmartPtr<CDComponent> Made(CDComponent* component, Rect rect)
{
    SmartPtr<CDComponent> held(component);
    held->Create(rect);
    return held;
}

Components Of(std::initializer_list<CDComponent*> components)
{
    Components collection;
    for (CDComponent* component : components)
        collection.Add(component);
    return collection;
}

class TrackerTest : public ::testing::Test
{
protected:
    testsupport::FixedDisplayMetrics metrics;
};

// Two box symbols in a drawing, the left one's port joined by a link to the right one's.
struct JoinedPair
{
    JoinedPair()
    {
        drawing.Add(left);
        drawing.Add(right);
        link = linktest::LinkBetween(*drawing.model, componenttest::PortOf(*left, 0), componenttest::PortOf(*right, 0));
    }

    commandtest::Drawing drawing;
    CDSymbolComponent* left = linktest::BoxSymbol({ 10, 10, 30, 30 }, { 30, 20 });
    CDSymbolComponent* right = linktest::BoxSymbol({ 100, 10, 120, 30 }, { 100, 20 });
    CDLinkComponent* link = nullptr;
};

TEST_F(TrackerTest, SinglePortSnapsItsCentreAnythingElseTheTopLeftOfTheSet)
{
    const SmartPtr<SquarePort> port(new SquarePort());
    port->SetLocation({ 50, 60 });
    port->UpdateRegion();
    const Rect portBounds = port->GetBounds();
    ASSERT_EQ(portBounds, (Rect { 45, 55, 55, 65 }));
    const SmartPtr<CDComponent> a = modeltest::MakeRect(10, 20, 20, 20);
    const SmartPtr<CDComponent> b = modeltest::MakeRect(50, 5, 10, 10);
    struct Case
    {
        const char* name;
        Components components;
        QPoint expected;
    };
    const Case cases[] = {
        { "port", Of({ port.Get() }), { 50, 60 } },
        { "port in a set", Of({ port.Get(), b.Get() }), { 45, 5 } },
        { "one rectangle", Of({ a.Get() }), { 10, 20 } },
        { "two rectangles", Of({ a.Get(), b.Get() }), { 10, 5 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDComponentSetTracker tracker;
        tracker.SetComponents(c.components);
        EXPECT_EQ(tracker.GetTrackPoint(), c.expected);
    }
}

TEST_F(TrackerTest, LabelWithItsOwnerDoesNotWidenTheSet)
{
    const SmartPtr<CDSymbolComponent> symbol(componenttest::SymbolWithPorts({}));
    symbol->AppendChild(modeltest::MakeRect(10, 10, 20, 20).Get());
    auto* label = new CDLabelComponent();
    ASSERT_TRUE(symbol->AddLabel(label));
    label->Create({ 100, 100, 140, 120 });
    ASSERT_EQ(label->GetOwner(), symbol.Get());
    CDComponentSetTracker tracker;
    tracker.SetComponents(Of({ symbol.Get(), label }));
    EXPECT_EQ(tracker.GetUnionBounds(), symbol->GetBounds());
    tracker.SetComponents(Of({ label, modeltest::MakeRect(0, 0, 5, 5).Get() }));
    EXPECT_EQ(tracker.GetUnionBounds(), (Rect { 0, 0, 140, 120 })) << "without its owner a label counts";
}

TEST_F(TrackerTest, EveryStepStartsFromTheSavedPosition)
{
    const SmartPtr<CDComponent> a = modeltest::MakeRect(10, 10, 20, 20);
    const SmartPtr<CDComponent> b = modeltest::MakeRect(50, 10, 20, 20);
    CDComponentSetTracker tracker;
    tracker.SetComponents(Of({ a.Get(), b.Get() }));
    tracker.MoveAll(nullptr, 5, 0);
    tracker.ClearFeedback();
    tracker.MoveAll(nullptr, 12, 3);
    EXPECT_EQ(a->GetBounds(), (Rect { 22, 13, 42, 33 }));
    EXPECT_EQ(a->GetPreviousBounds(), (Rect { 22, 13, 42, 33 })) << "the next step repaints where this one drew";
    EXPECT_EQ(tracker.GetFeedback().size(), 2u);
    EXPECT_EQ(tracker.GetBounds(), (Rect { 22, 13, 82, 33 }));
    tracker.ClearFeedback();
    EXPECT_EQ(tracker.GetBounds(), (Rect {})) << "nothing changed by a step yet";
}

TEST_F(TrackerTest, ScaleAllKeepsProportionsWhereTheComponentMayNotStretch)
{
    enum Kind { Fixed, NoEditValue, Stretchy, LockedLayer };
    struct Case
    {
        const char* name;
        Kind kind;
        int handle;
        float fx; // the factors the component ends scaled by
        float fy;
    };
    const Case cases[] = {
        { "fixed, corner", Fixed, 0, 3.0f, -3.0f },
        { "fixed, right edge", Fixed, 3, 2.0f, -2.0f },
        { "fixed, bottom edge", Fixed, 5, 3.0f, -3.0f },
        { "fixed, centre", Fixed, 8, 3.0f, -3.0f },
        { "no Edit value, corner", NoEditValue, 0, 2.0f, -3.0f },
        { "no Edit value, right edge", NoEditValue, 3, 2.0f, -3.0f },
        { "may stretch", Stretchy, 2, 2.0f, -3.0f },
        { "may stretch on a locked layer", LockedLayer, 2, 3.0f, -3.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto make = [&c] {
            SmartPtr<CDComponent> rect = modeltest::MakeRect(50, 50, 20, 10);
            if (c.kind == NoEditValue)
                rect->RemoveProperty(Common::PROP_EDIT);
            rect->SetIntValue(Common::PROP_CAN_STRETCH, c.kind == Fixed ? 0 : 1);
            if (c.kind == LockedLayer)
                rect->SetIntValue(Common::PROP_LAYER_FLAGS, 3 | 0x4);
            return rect;
        };
        const SmartPtr<CDComponent> tracked = make();
        CDComponentSetTracker tracker;
        tracker.SetComponents(Of({ tracked.Get() }));
        tracker.ScaleAll(nullptr, 2.0f, -3.0f, c.handle);
        const SmartPtr<CDComponent> expected = make();
        const QPointF anchor = expected->GetHandlePointF(c.handle);
        expected->Scale(c.fx, c.fy, float(anchor.x()), float(anchor.y()));
        EXPECT_EQ(tracked->GetBounds(), expected->GetBounds());
    }
}

TEST_F(TrackerTest, ZeroFactorCountsAsNegative)
{
    const SmartPtr<CDComponent> fixed = modeltest::MakeRect(50, 50, 20, 10);
    fixed->SetIntValue(Common::PROP_CAN_STRETCH, 0);
    CDComponentSetTracker tracker;
    tracker.SetComponents(Of({ fixed.Get() }));
    tracker.ScaleAll(nullptr, 0.0f, 2.0f, 0);
    const SmartPtr<CDComponent> expected = modeltest::MakeRect(50, 50, 20, 10);
    expected->Scale(-2.0f, 2.0f, 50.0f, 50.0f);
    EXPECT_EQ(fixed->GetBounds(), expected->GetBounds());
}

TEST_F(TrackerTest, LimitScaleTakesWhatEveryComponentAccepts)
{
    struct Case
    {
        const char* name;
        float sx;
        float sy;
        float limitedX;
        float limitedY;
    };
    // Both are 20 wide: one accepts 10 to 30, the other 5 to 100.
    const Case cases[] = {
        { "growing", 2.0f, 1.0f, 1.5f, 1.0f },
        { "shrinking", 0.2f, 1.0f, 0.5f, 1.0f },
        { "within both", 1.25f, 3.0f, 1.25f, 3.0f },
        { "unchanged", 1.0f, 1.0f, 1.0f, 1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> narrow = Made(new WidthBoundRect(10, 30), { 0, 0, 20, 10 });
        const SmartPtr<CDComponent> wide = Made(new WidthBoundRect(5, 100), { 40, 0, 60, 10 });
        CDComponentSetTracker tracker;
        tracker.SetComponents(Of({ narrow.Get(), wide.Get() }));
        float sx = c.sx;
        float sy = c.sy;
        EXPECT_TRUE(tracker.LimitScale(&sx, &sy, 0));
        EXPECT_FLOAT_EQ(sx, c.limitedX);
        EXPECT_FLOAT_EQ(sy, c.limitedY);
    }
}

TEST_F(TrackerTest, NewComponentsOrDependantsLeaveNoFeedbackOfTheTrackersTheyReplace)
{
    const JoinedPair pair;
    CDSymbolComponent* left = pair.left;
    CDLinkComponent* link = pair.link;
    const SmartPtr<CDComponent> other = modeltest::MakeRect(150, 150, 20, 20);
    CDComponentSetTracker tracker;
    tracker.SetComponents(Of({ left }));
    tracker.SetDependants(Of({ link }));
    tracker.MoveAll(nullptr, 10, 5);
    ASSERT_EQ(tracker.GetFeedback().size(), 2u) << "the symbol and the link that followed it";

    const auto held = [&tracker]() {
        std::vector<const CDComponentTracker*> live;
        for (const auto* trackers : { &tracker.GetTrackers(), &tracker.GetDependants() })
            for (const auto& kept : *trackers)
                live.push_back(kept.get());
        for (const CDComponentTracker* shown : tracker.GetFeedback())
            EXPECT_NE(std::find(live.begin(), live.end(), shown), live.end()) << "feedback of a deleted tracker";
    };
    tracker.SetDependants(Of({ other.Get() }));
    held();
    EXPECT_EQ(tracker.GetFeedback().size(), 1u) << "the dragged symbol stays shown";
    tracker.SetComponents(Of({ other.Get() }));
    held();
    EXPECT_TRUE(tracker.GetFeedback().empty());
    Common::CMemoryGraphicsContext context;
    tracker.DrawTracking(&context);
}

TEST_F(TrackerTest, DependantsJoinTheFeedbackWhenTheyOwnAConnectedEnd)
{
    const SmartPtr<CDSymbolComponent> symbol(componenttest::SymbolWithPorts({ { 20, 20 } }));
    const SmartPtr<componenttest::TestConnector> connector(new componenttest::TestConnector());
    const SmartPtr<CDComponent> bystander = modeltest::MakeRect(100, 100, 10, 10);
    CDConnection* connection = connector->Connect(connector->End(0), componenttest::PortOf(*symbol, 0));
    ASSERT_NE(connection, nullptr);
    CDComponentSetTracker tracker;
    tracker.SetComponents(Of({ symbol.Get() }));
    tracker.SetDependants(Of({ bystander.Get(), connector.Get() }));
    CDConnectionMap connections;
    tracker.CollectSymbols(&connections);
    EXPECT_EQ(connections.GetCount(), 1);
    // Once the move reached the connection, both its ends' owners count.
    connections.MarkHandled(connection);
    tracker.AddConnectedDependants(connections);
    tracker.AddConnectedDependants(connections);
    ASSERT_EQ(tracker.GetFeedback().size(), 1u) << "each dependant once";
    EXPECT_EQ(tracker.GetFeedback()[0]->GetComponent(), connector.Get());
}

TEST_F(TrackerTest, LinkFollowsTheDraggedSymbolAndJoinsTheFeedback)
{
    const JoinedPair pair;
    CDSymbolComponent* left = pair.left;
    CDLinkComponent* link = pair.link;
    const auto* shape = Common::QueryFacet<IODVertices>(link->GetChild(0));
    ASSERT_NE(shape, nullptr);
    CDComponentSetTracker tracker;
    tracker.SetComponents(Of({ left }));
    tracker.SetDependants(Of({ link }));
    // Each step starts again from where the drag began; the far end stays put.
    for (const QPoint step : { QPoint(10, 5), QPoint(-5, 20) }) {
        SCOPED_TRACE(testing::Message() << step.x() << "," << step.y());
        tracker.MoveAll(nullptr, step.x(), step.y());
        EXPECT_EQ(linktest::WorldVertices(*shape), (std::vector<QPoint> { QPoint(30, 20) + step, { 100, 20 } }));
        const auto& feedback = tracker.GetFeedback();
        EXPECT_EQ(std::count_if(feedback.begin(), feedback.end(),
                      [link](const CDComponentTracker* t) { return t->GetComponent() == link; }),
            1);
        tracker.ClearFeedback();
    }
}

TEST_F(TrackerTest, TrackerRecordKeepsTheComponentAndWhereItStarted)
{
    const SmartPtr<CDComponent> rect = modeltest::MakeRect(10, 10, 20, 20);
    CDComponentTracker tracker;
    tracker.SetComponent(rect.Get());
    tracker.Move(30, 5);
    const QByteArray bytes = diagramtest::Store(tracker);
    platform::Archive archive(bytes);
    std::unique_ptr<platform::Serializable> read(archive.ReadObject(&CDComponentTracker::s_runtimeClass));
    auto* copy = dynamic_cast<CDComponentTracker*>(read.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetComponent(), nullptr);
    EXPECT_EQ(copy->GetComponent()->GetBounds(), (Rect { 40, 15, 60, 35 }));
    copy->Move(0, 0);
    EXPECT_EQ(copy->GetComponent()->GetBounds(), (Rect { 10, 10, 30, 30 })) << "the saved position travels";
}

TEST_F(TrackerTest, WithoutComponentStepsDoNothing)
{
    CDComponentTracker tracker;
    tracker.Move(1, 1);
    tracker.Scale(2.0f, 2.0f, 0);
    tracker.Rotate(900, 8, 1, 1);
    EXPECT_EQ(tracker.MoveVertex(0, 1, 1), 3);
    EXPECT_EQ(tracker.MoveCtrlHandle(0, 1, 1), 3);
    EXPECT_EQ(tracker.GetComponent(), nullptr);
}

} // namespace
