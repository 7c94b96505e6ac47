#include "diagram/components/CDComponent.h"
#include "diagram/components/CDTransformStack.h"
#include "diagram/components/GeometryFunctions.h"

#include "tests/diagram/components/BoxComponent.h"
#include "tests/diagram/components/TestModel.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>

using Common::Rect;
using componenttest::BoxComponent;
using componenttest::TestModel;

namespace {

using Elements = std::array<float, 6>;

Elements ElementsOf(const CDTransform& t)
{
    return { t.m11, t.m12, t.m21, t.m22, t.dx, t.dy };
}

Rect OutlineOf(const CDComponent& component)
{
    CDRgn outline;
    return component.GetRegionCopy(&outline)->GetBounds();
}

TEST(GeometryFunctionsTest, HandleAnchorsRunClockwiseFromTopLeft)
{
    const Rect r { 0, 0, 5, 5 };
    const QPoint expected[] = { { 0, 0 }, { 2, 0 }, { 5, 0 }, { 5, 2 }, { 5, 5 }, { 2, 5 }, { 0, 5 }, { 0, 2 }, { 2, 2 } };
    for (int index = 0; index < 9; ++index)
        EXPECT_EQ(GetHandleAnchor(r, index), expected[index]) << index;
    EXPECT_EQ(GetHandleAnchor(r, 42), QPoint(2, 2));
    EXPECT_EQ(GetHandleAnchorF(r, 1), QPointF(2.5, 0));
    EXPECT_EQ(GetHandleAnchorF(r, 8), QPointF(2.5, 2.5));
    EXPECT_EQ(GetHandleAnchorF(r, 6), QPointF(0, 5));
}

TEST(GeometryFunctionsTest, DistanceRoundsAndSurvivesTheWholeIntRange)
{
    EXPECT_EQ(GetDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(GetDistance(0, 0, 1, 1), 1); // 1.414
    EXPECT_EQ(GetDistance(0, 0, 2, 2), 3); // 2.83
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(GetDistance(kMin, 0, kMax, 0), kMax);
}

TEST(GeometryFunctionsTest, ExitDirectionFollowsTheRectanglesAspect)
{
    const Rect wide { 0, 0, 100, 50 }; // centre (50, 25)
    struct Case {
        QPoint point;
        QPoint direction;
    };
    const Case cases[] = {
        { { 50, 25 }, { 0, 1 } }, // the centre itself leaves downward
        { { 50, 0 }, { 0, -1 } },
        { { 100, 25 }, { 1, 0 } },
        { { 0, 25 }, { -1, 0 } },
        { { 100, 30 }, { 1, 0 } }, // 100 / 50 < 50 / 5
        { { 100, 50 }, { 0, 1 } }, // on the diagonal: 2 is not less than 2
        { { 0, 0 }, { 0, -1 } },
        { { 60, 50 }, { 0, 1 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetExitDirection(c.point, wide), c.direction) << c.point.x() << "," << c.point.y();
}

TEST(GeometryFunctionsTest, BoxTestsIncludeEdgesAndTakeCornersInAnyOrder)
{
    EXPECT_TRUE(IsPointInBox({ 10, 0 }, { 10, 10 }, { 0, 0 }));
    EXPECT_TRUE(IsPointInBox({ 5, 5 }, { 0, 10 }, { 10, 0 }));
    EXPECT_FALSE(IsPointInBox({ 11, 5 }, { 0, 0 }, { 10, 10 }));
    EXPECT_TRUE(IsSegmentInBox({ 0, 0 }, { 10, 10 }, { 10, 10 }, { 0, 0 }));
    EXPECT_FALSE(IsSegmentInBox({ 0, 0 }, { 10, 11 }, { 0, 0 }, { 10, 10 }));
}

TEST(GeometryFunctionsTest, PointsBoundsEndAtTheExtremePoints)
{
    const QPoint points[] = { { 3, -1 }, { 0, 4 }, { 2, 2 } };
    EXPECT_EQ(GetPointsBounds(points, 3), (Rect { 0, -1, 3, 4 }));
    EXPECT_EQ(GetPointsBounds(points, 1), (Rect { 3, -1, 3, -1 }));
    EXPECT_EQ(GetPointsBounds(points, 0), Rect {});
    EXPECT_EQ(GetPointsBounds(points, -2), Rect {});
}

TEST(CDTransformStackTest, PushComposesInFrontOfTheTopAndPopUnwinds)
{
    CDTransformStack stack;
    EXPECT_EQ(ElementsOf(stack.Top()), ElementsOf(CDTransform()));
    const CDTransform scale(2, 0, 0, 2, 0, 0);
    const CDTransform shift(1, 0, 0, 1, 10, 0);
    stack.Push(&shift);
    stack.Push(&scale); // scale first, then shift
    EXPECT_EQ(stack.Top().MapPoint(1, 1), QPoint(12, 2));
    stack.Push(nullptr);
    EXPECT_EQ(stack.Top().MapPoint(1, 1), QPoint(12, 2));
    EXPECT_EQ(stack.GetDepth(), 3);
    stack.Pop();
    stack.Pop();
    EXPECT_EQ(stack.Top().MapPoint(1, 1), QPoint(11, 1));
    stack.Pop();
    stack.Pop(); // nothing left: no effect
    EXPECT_EQ(stack.GetDepth(), 0);
}

class ComponentGeometryTest : public ::testing::Test
{
protected:
    BoxComponent* AddBox(CDComponent* parent, int left, int top, int right, int bottom)
    {
        auto* box = new BoxComponent(left, top, right, bottom);
        parent->AppendChild(box);
        box->UpdateRegion();
        return box;
    }

    SmartPtr<TestModel> model { new TestModel };
};

TEST_F(ComponentGeometryTest, TranslateAndScaleStartFromTheIdentity)
{
    BoxComponent* moved = AddBox(model.Get(), 0, 0, 10, 10);
    moved->Translate(5, -3);
    ASSERT_NE(moved->GetTransform(), nullptr);
    EXPECT_EQ(ElementsOf(*moved->GetTransform()), (Elements { 1, 0, 0, 1, 5, -3 }));
    EXPECT_EQ(moved->GetBounds(), (Rect { 5, -3, 15, 7 }));

    BoxComponent* scaled = AddBox(model.Get(), 0, 0, 10, 10);
    scaled->Scale(2, 2, 10, 10);
    EXPECT_EQ(ElementsOf(*scaled->GetTransform()), (Elements { 2, 0, 0, 2, -10, -10 }));
    EXPECT_EQ(scaled->GetBounds(), (Rect { -10, -10, 10, 10 }));

    const int builds = scaled->builds;
    scaled->Scale(1, 1, 3, 4);
    EXPECT_EQ(ElementsOf(*scaled->GetTransform()), (Elements { 2, 0, 0, 2, -10, -10 }));
    EXPECT_EQ(scaled->builds, builds + 1);
}

TEST_F(ComponentGeometryTest, FittingMovingAndCentringWorkOnTheOutline)
{
    BoxComponent* box = AddBox(model.Get(), 0, 0, 10, 20);
    box->ScaleToSize({ 30, 40 }, 4); // the bottom-right corner stays
    EXPECT_EQ(OutlineOf(*box), (Rect { -20, -20, 10, 20 }));
    box->ScaleToSize({ 0, 40 }, 0);
    EXPECT_EQ(OutlineOf(*box), (Rect { -20, -20, 10, 20 }));

    box->SetBounds({ 100, 100, 150, 120 });
    EXPECT_EQ(OutlineOf(*box), (Rect { 100, 100, 150, 120 }));
    EXPECT_EQ(box->GetBounds(), (Rect { 100, 100, 150, 120 }));
    box->SetBounds({ 5, 5, 5, 50 });
    EXPECT_EQ(OutlineOf(*box), (Rect { 100, 100, 150, 120 }));

    box->MoveTo(-7, 3);
    EXPECT_EQ(OutlineOf(*box), (Rect { -7, 3, 43, 23 }));
    box->CenterAt(0, 0);
    EXPECT_EQ(OutlineOf(*box), (Rect { -25, -10, 25, 10 }));
}

TEST_F(ComponentGeometryTest, OutlinelessComponentsIgnoreFitting)
{
    auto* plain = new CDComponent;
    model->AppendChild(plain);
    plain->SetBounds({ 0, 0, 10, 10 });
    plain->ScaleToSize({ 10, 10 }, 0);
    EXPECT_EQ(plain->GetTransform(), nullptr);
}

// Keeps its body right of x = 0 and no wider than 15.
class FencedBox : public BoxComponent
{
public:
    using BoxComponent::BoxComponent;
    [[nodiscard]] QPoint ConstrainPosition(const Rect& proposed) const override
    {
        return { std::max(proposed.left, 0), proposed.top };
    }
    [[nodiscard]] QSize ConstrainSize(const Rect& proposed) const override
    {
        return { std::min(proposed.Width(), 15), proposed.Height() };
    }
};

TEST_F(ComponentGeometryTest, ConstraintsAdjustMovesAndScales)
{
    auto* box = new FencedBox(10, 0, 20, 10);
    model->AppendChild(box);
    box->UpdateRegion();

    int dx = -30;
    int dy = 4;
    EXPECT_TRUE(box->ConstrainMove(&dx, &dy));
    EXPECT_EQ(dx, -10);
    EXPECT_EQ(dy, 4);

    float sx = 2, sy = 2, ax = 10, ay = 0;
    EXPECT_TRUE(box->ConstrainScale(&sx, &sy, &ax, &ay));
    EXPECT_FLOAT_EQ(sx, 1.5f);
    EXPECT_FLOAT_EQ(sy, 2);

    sx = 1.5f, sy = 1, ax = 40, ay = 0; // grows leftward past x = 0
    EXPECT_FALSE(box->ConstrainScale(&sx, &sy, &ax, &ay));
    EXPECT_EQ(box->GetTransform(), nullptr); // only asked, never changed
}

TEST_F(ComponentGeometryTest, NestedQuarterTurnsComposeOnTheStackAsInTheWorldTransform)
{
    auto* outer = new CDComponent;
    auto* inner = new CDComponent;
    model->AppendChild(outer);
    outer->AppendChild(inner);
    outer->Rotate(900, 0, 0, 1, 1);
    outer->Translate(100, 0);
    inner->Rotate(900, 0, 0, 1, 1);
    inner->Translate(0, 7);
    BoxComponent* child = AddBox(inner, 0, 0, 10, 0);

    CDTransform world;
    child->GetWorldTransform(&world);
    CDTransformStack& stack = CDTransformStack::ForThisThread();
    child->PushParentTransforms();
    EXPECT_EQ(ElementsOf(stack.Top()), ElementsOf(world));
    child->PopParentTransforms();
    EXPECT_EQ(stack.GetDepth(), 0);

    // Two quarter turns: (10, 0) -> (0, 10) + (0, 7) -> (-17, 0) + (100, 0).
    EXPECT_EQ(world.MapPoint(10, 0), QPoint(83, 0));
    EXPECT_EQ(child->GetBounds(), (Rect { 83, 0, 93, 0 }));
    EXPECT_EQ(child->GetWorldAngle(), 1800);
    EXPECT_EQ(inner->GetWorldAngle(), 1800);
    EXPECT_EQ(outer->GetWorldAngle(), 900);

    CDTransform ownWorld;
    EXPECT_EQ(inner->GetOwnWorldTransform(&ownWorld), inner->GetTransform());
    EXPECT_EQ(ElementsOf(ownWorld), ElementsOf(world));
}

TEST_F(ComponentGeometryTest, HandlesByKind)
{
    BoxComponent* box = AddBox(model.Get(), 0, 0, 10, 20);
    const std::vector<QPoint> anchors { { 0, 0 }, { 5, 0 }, { 10, 0 }, { 10, 10 }, { 10, 20 }, { 5, 20 }, { 0, 20 },
        { 0, 10 } };
    const std::vector<QPoint> none;
    std::vector<QPoint> handles { { 1, 1 } };
    struct Case {
        quint16 kind;
        const std::vector<QPoint>& expected;
    };
    for (const Case& c : { Case { 0, anchors }, Case { 1, anchors }, Case { 2, none }, Case { 3, none } }) {
        box->GetHandles(&handles, c.kind);
        EXPECT_EQ(handles, c.expected) << c.kind;
    }
    EXPECT_EQ(box->GetHandle(4, CDComponent::HANDLE_KIND_SELECTION), QPoint(10, 20));
    EXPECT_THROW((void)box->GetHandle(8, CDComponent::HANDLE_KIND_SELECTION), std::invalid_argument);
    EXPECT_THROW((void)box->GetHandle(0, CDComponent::HANDLE_KIND_CONTROL_POINT), std::invalid_argument);

    box->SetControlRect(10, 20, 0, 6);
    EXPECT_EQ(box->GetControlRect(), (Rect { 0, 6, 10, 20 }));
    EXPECT_TRUE(box->BeginControlHandleMode());
    const std::vector<QPoint> control { { 0, 6 }, { 5, 6 }, { 10, 6 }, { 10, 13 }, { 10, 20 }, { 5, 20 }, { 0, 20 },
        { 0, 13 } };
    for (const Case& c : { Case { 0, none }, Case { 1, none }, Case { 2, none }, Case { 3, control } }) {
        box->GetHandles(&handles, c.kind);
        EXPECT_EQ(handles, c.expected) << c.kind;
    }
    box->EndControlHandleMode();
    box->GetHandles(&handles, CDComponent::HANDLE_KIND_SELECTION);
    EXPECT_EQ(handles, anchors);
}

TEST_F(ComponentGeometryTest, ControlRectangleStartsFromTheBoundsAndChildrenTrackMeanwhile)
{
    BoxComponent* box = AddBox(model.Get(), 0, 0, 10, 20);
    BoxComponent* child = AddBox(box, 2, 2, 4, 4);
    box->UpdateRegion(); // a child's news alone would drop the box's own outline
    box->BeginControlHandleMode();
    EXPECT_EQ(box->GetControlRect(), (Rect { 0, 0, 10, 20 }));
    EXPECT_TRUE(child->IsTracking());
    EXPECT_FALSE(box->IsTracking());
    box->SetControlRect(1, 1, 5, 5);
    box->EndControlHandleMode();
    EXPECT_FALSE(child->IsTracking());
    box->BeginControlHandleMode(); // the rectangle stays for the next time
    EXPECT_EQ(box->GetControlRect(), (Rect { 1, 1, 5, 5 }));
}

TEST_F(ComponentGeometryTest, PointsOfChildrenComeBackInTheParentsCoordinates)
{
    auto* group = new CDComponent;
    model->AppendChild(group);
    group->Translate(100, 0);
    BoxComponent* child = AddBox(group, 0, 0, 10, 0);
    child->Translate(0, 5);
    std::vector<QPoint> points;
    group->GetPoints(&points);
    EXPECT_EQ(points, (std::vector<QPoint> { { 100, 5 }, { 110, 5 }, { 110, 5 }, { 100, 5 } }));
}

TEST_F(ComponentGeometryTest, BoundsFacetMovesChildrenWithTheirOffsets)
{
    auto* group = new CDComponent;
    model->AppendChild(group);
    BoxComponent* a = AddBox(group, 0, 0, 10, 10);
    BoxComponent* b = AddBox(group, 20, 5, 30, 15);
    EXPECT_EQ(group->GetBounds(), (Rect { 0, 0, 30, 15 }));
    EXPECT_TRUE(group->IsPointInBounds({ 30, 15 }));
    EXPECT_FALSE(group->IsPointInBounds({ 31, 15 }));

    group->MoveBy(3, 4);
    EXPECT_EQ(group->GetOrigin(), QPoint(3, 4));
    EXPECT_EQ(a->GetOrigin(), QPoint(3, 4));
    EXPECT_EQ(b->GetOrigin(), QPoint(23, 9));

    EXPECT_EQ(group->OffsetBy(-3, -4), QPoint(0, 0));
    EXPECT_EQ(a->GetOrigin(), QPoint(0, 0));
    EXPECT_EQ(b->GetOrigin(), QPoint(20, 5));
}

} // namespace
