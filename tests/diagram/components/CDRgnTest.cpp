#include "diagram/components/CDRgn.h"

#include "diagram/components/BezierFlattening.h"
#include "diagram/components/CDTransform.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/components/SelectionHandleSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Common::Rect;

class CDRgnTest : public ::testing::Test
{
protected:
    void SetUp() override { SetSmallIconWidth(16); }
};

struct HitCase
{
    const char* name;
    QPoint point;
    int hit;
};

void ExpectHits(const CDRgn& region, int tolerance, std::initializer_list<HitCase> cases)
{
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(region.HitTest(c.point.x(), c.point.y(), tolerance), c.hit);
    }
}

TEST_F(CDRgnTest, SegmentWithToleranceIsABandWithoutEndCaps)
{
    const QPoint horizontal[] = { { 0, 0 }, { 100, 0 } };
    CDRgn region;
    region.SetSegments(horizontal, 2);
    ExpectHits(region, 3,
        { { "on the line", { 50, 0 }, 1 }, { "2 below", { 50, 2 }, 1 }, { "3 above", { 50, -3 }, 1 },
            { "3 below", { 50, 3 }, 0 }, { "4 below", { 50, 4 }, 0 }, { "before the start", { -1, 0 }, 0 },
            { "start point", { 0, 0 }, 0 }, { "end point", { 100, 0 }, 0 } });

    const QPoint vertical[] = { { 0, 0 }, { 0, 100 } };
    region.SetSegments(vertical, 2);
    ExpectHits(region, 3,
        { { "on the line", { 0, 50 }, 1 }, { "2 right", { 2, 50 }, 1 }, { "2 left", { -2, 50 }, 1 },
            { "3 right", { 3, 50 }, 0 }, { "3 left", { -3, 50 }, 0 } });

    // Without a tolerance a segment is never hit, even on the line.
    ExpectHits(region, 0, { { "on the line", { 0, 50 }, 0 } });
}

TEST_F(CDRgnTest, ClosedPolygonCountsCrossingsOfARayToTheRight)
{
    const QPoint square[] = { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } };
    CDRgn region;
    region.SetPolyline(square, 4);
    EXPECT_EQ(region.GetBounds(), (Rect { 0, 0, 100, 100 }));
    ExpectHits(region, 0,
        { { "centre", { 50, 50 }, 1 }, { "top edge", { 50, 0 }, 1 }, { "left edge", { 0, 50 }, 0 },
            { "right edge", { 100, 50 }, 0 }, { "bottom edge", { 50, 100 }, 0 }, { "top-left", { 0, 0 }, 0 },
            { "top-right", { 100, 0 }, 0 }, { "bottom-right", { 100, 100 }, 0 }, { "bottom-left", { 0, 100 }, 0 } });

    // Tolerance widens only segments: two units outside a triangle edge stays a miss.
    const QPoint triangle[] = { { 0, 0 }, { 100, 0 }, { 0, 100 } };
    region.SetPolyline(triangle, 3);
    ASSERT_EQ(region.GetPolygons().size(), 1u);
    for (const int tolerance : { 0, 3, 10 }) {
        SCOPED_TRACE(tolerance);
        ExpectHits(region, tolerance, { { "inside", { 20, 20 }, 1 }, { "2 outside the slope", { 52, 52 }, 0 } });
    }
}

TEST_F(CDRgnTest, PolygonAcrossTheWholeIntRangeIsHitWhereItLies)
{
    // The side tests multiply differences of 33 bits; their products overflow 64 bits.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const QPoint triangle[] = { { kMin, kMin }, { kMax, kMax }, { kMin, kMax } };
    CDRgn region;
    region.SetPolyline(triangle, 3);
    ExpectHits(region, 0,
        { { "inside by the far corner", { kMin + 10, kMax - 10 }, 1 }, { "inside at the middle", { -5, 5 }, 1 },
            { "below the diagonal", { kMax - 10, kMin + 10 }, 0 }, { "just below the diagonal", { 5, -5 }, 0 } });
}

TEST_F(CDRgnTest, ShortInputsMakeSegmentsOrNothing)
{
    const QPoint points[] = { { 5, 5 }, { 9, 1 }, { 20, 8 } };
    CDRgn region;
    region.SetSegments(points, 1);
    EXPECT_TRUE(region.GetPolygons().empty());
    EXPECT_EQ(region.GetBounds(), Rect {});

    region.SetSegments(points, 2);
    EXPECT_EQ(region.GetPolygons().size(), 1u);
    EXPECT_EQ(region.GetBounds(), (Rect { 5, 1, 9, 5 }));

    region.SetPolyline(points, 2);
    EXPECT_EQ(region.GetPolygons().size(), 1u);
    region.SetClosedBezier(points, 3);
    ASSERT_EQ(region.GetPolygons().size(), 1u);
    EXPECT_EQ(region.GetPolygons()[0].GetPoints().size(), 3u);
    region.SetBezier(points, 3);
    EXPECT_EQ(region.GetPolygons().size(), 2u);
}

TEST_F(CDRgnTest, BezierStaysWithinAUnitOfTheCurveAndBoundsHoldTheHandles)
{
    const QPoint arch[] = { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 0 } };
    const std::vector<QPoint> flat = FlattenBezier(arch, 4);
    ASSERT_GE(flat.size(), 4u);
    EXPECT_EQ(flat.front(), QPoint(0, 0));
    EXPECT_EQ(flat.back(), QPoint(100, 0));
    // Every point lies on the curve x(t) = 300t²(1-t) + 100t³, y(t) = 300t(1-t), give or take the
    // one unit of flatness and half a unit of rounding.
    for (const QPoint p : flat) {
        double nearest = 1e9;
        for (int i = 0; i <= 2000; ++i) {
            const double t = i / 2000.0;
            const double x = 300 * t * t * (1 - t) + 100 * t * t * t;
            const double y = 300 * t * (1 - t);
            nearest = std::min(nearest, std::hypot(p.x() - x, p.y() - y));
        }
        EXPECT_LE(nearest, 1.5) << p.x() << "," << p.y();
    }

    CDRgn region;
    region.SetBezier(arch, 4);
    EXPECT_EQ(region.GetPolygons().size(), flat.size() - 1);
    // The curve peaks at y = 75; the control points' 4 x 4 handle boxes reach 102.
    EXPECT_EQ(region.GetBounds(), (Rect { -2, -2, 102, 102 }));

    region.SetClosedBezier(arch, 4);
    ASSERT_EQ(region.GetPolygons().size(), 1u);
    EXPECT_EQ(region.GetPolygons()[0].GetPoints(), flat);
    EXPECT_EQ(region.GetBounds(), (Rect { 0, 0, 100, 75 }));
    EXPECT_EQ(region.HitTest(50, 50, 0), 1);

    // A straight chain is flat at once; the points past the last whole piece are ignored.
    const QPoint line[] = { { 0, 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 }, { 99, 99 } };
    EXPECT_EQ(FlattenBezier(line, 5), (std::vector<QPoint> { { 0, 0 }, { 15, 0 }, { 30, 0 } }));
}

TEST_F(CDRgnTest, HandleSizeFollowsTheSmallIconWidth)
{
    for (const auto& [icon, handle] : { std::pair { 16, 4 }, std::pair { 20, 5 }, std::pair { 24, 6 } }) {
        SetSmallIconWidth(icon);
        EXPECT_EQ(SelectionHandleSize(), QSize(handle, handle)) << icon;
    }
}

TEST_F(CDRgnTest, HitTestIndexNamesTheSegmentHit)
{
    const QPoint zigzag[] = { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 200, 100 } };
    CDRgn region;
    region.SetSegments(zigzag, 4);
    EXPECT_EQ(region.HitTestIndex(50, 1, 3), 0);
    EXPECT_EQ(region.HitTestIndex(101, 50, 3), 1);
    EXPECT_EQ(region.HitTestIndex(150, 98, 3), 2);
    EXPECT_EQ(region.HitTestIndex(150, 50, 3), -1);
    EXPECT_EQ(region.HitTest(150, 50, 3), 0);
}

TEST_F(CDRgnTest, IntersectLineLeavesTheOutlinePlusTheSpacing)
{
    const QPoint square[] = { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } };
    CDRgn region;
    region.SetPolyline(square, 4);
    struct Case
    {
        const char* name;
        QPoint outer;
        int spacing;
        QPoint expected;
    };
    const Case cases[] = {
        { "right, spaced 4", { 250, 50 }, 4, { 104, 50 } },
        { "right, no spacing", { 250, 50 }, 0, { 100, 50 } },
        // Crossings round half a unit toward the right and down; leaving left or up takes it back.
        { "left", { -150, 50 }, 0, { 0, 50 } },
        { "up, spaced 4", { 50, -150 }, 4, { 50, -4 } },
        { "spacing stops at the far point", { 102, 50 }, 10, { 102, 50 } },
        { "diagonal, spaced 10", { 250, 250 }, 10, { 107, 107 } },
        { "far point inside", { 60, 60 }, 0, { 50, 50 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(region.IntersectLine({ 50, 50 }, c.outer, c.spacing), c.expected);
    }
    EXPECT_EQ(region.IntersectLine({ 50, 50 }, { 50, 50 }, 4), QPoint(50, 50));
}

TEST_F(CDRgnTest, PolygonCopiedThroughATransformTakesTheMappedBounds)
{
    const QPoint points[] = { { 10, 0 }, { 30, 0 }, { 30, 5 } };
    const CDPolygonRgn polygon(points, 3);
    CDTransform turn;
    turn.Rotate(900);
    const CDPolygonRgn turned(polygon, &turn);
    EXPECT_EQ(turned.GetPoints(), (std::vector<QPoint> { { 0, 10 }, { 0, 30 }, { -5, 30 } }));
    EXPECT_EQ(turned.GetBounds(), (Rect { -5, 10, 0, 30 }));
    EXPECT_EQ(CDPolygonRgn(polygon, nullptr).GetBounds(), (Rect { 10, 0, 30, 5 }));
}

TEST_F(CDRgnTest, AppendAndAssignKeepTheBoundsTheUnion)
{
    const QPoint a[] = { { 0, 0 }, { 10, 10 } };
    const QPoint b[] = { { 50, -5 }, { 60, 5 } };
    CDRgn first;
    first.SetSegments(a, 2);
    CDRgn second;
    second.SetSegments(b, 2);
    first.Append(second);
    EXPECT_EQ(first.GetPolygons().size(), 2u);
    EXPECT_EQ(first.GetBounds(), (Rect { 0, -5, 60, 10 }));
    first.Append(first);
    EXPECT_EQ(first.GetPolygons().size(), 4u);
    second.Assign(first);
    EXPECT_EQ(second.GetBounds(), (Rect { 0, -5, 60, 10 }));
    second.Clear();
    EXPECT_EQ(second.GetBounds(), Rect {});
}

TEST_F(CDRgnTest, UnionRectsIgnoresOnlyTheAllZeroRectangle)
{
    struct Case
    {
        const char* name;
        Rect a;
        Rect b;
        Rect expected;
    };
    const Case cases[] = {
        { "zero and a rectangle", {}, { 10, 20, 30, 40 }, { 10, 20, 30, 40 } },
        { "rectangle and zero", { 10, 20, 30, 40 }, {}, { 10, 20, 30, 40 } },
        { "zero and a reversed one", {}, { 30, 40, 10, 20 }, { 10, 20, 30, 40 } },
        { "a point away from the origin counts", { 5, 5, 5, 5 }, { 10, 10, 20, 20 }, { 5, 5, 20, 20 } },
        { "overlapping", { 0, 0, 10, 10 }, { 5, -5, 15, 5 }, { 0, -5, 15, 10 } },
        { "both zero", {}, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnionRects(c.a, c.b), c.expected);
    }
}

TEST(GeometryFunctionsTest, SegmentAngles)
{
    EXPECT_EQ(GetSegmentAngle(0, 0, 0, -5), -900);
    EXPECT_EQ(GetSegmentAngle(0, 0, 0, 5), 900);
    EXPECT_EQ(GetSegmentAngle(0, 0, -5, 0), 1800);
    EXPECT_EQ(GetSegmentAngle(0, 0, 5, 5), 450);
    EXPECT_EQ(GetSegmentAngle(0, 0, 0, 0), 900);
    EXPECT_EQ(GetSegmentAngle(0, 0, -5, -5), 2250);
}

TEST(GeometryFunctionsTest, SegmentsIntersectCountsTouchingButNotCollinear)
{
    EXPECT_TRUE(SegmentsIntersect({ 0, 0 }, { 10, 0 }, { 5, 0 }, { 5, 10 }));
    EXPECT_TRUE(SegmentsIntersect({ 0, 0 }, { 10, 10 }, { 0, 10 }, { 10, 0 }));
    EXPECT_FALSE(SegmentsIntersect({ 0, 0 }, { 10, 0 }, { 2, 0 }, { 8, 0 }));
    EXPECT_FALSE(SegmentsIntersect({ 0, 0 }, { 10, 0 }, { 0, 5 }, { 10, 5 }));

    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_TRUE(SegmentsIntersect({ kMin, kMin }, { kMax, kMax }, { kMin + 10, kMax - 10 }, { kMax, kMax - 10 }));
    EXPECT_FALSE(SegmentsIntersect({ kMin, kMin }, { kMax, kMax }, { kMax - 10, kMin + 10 }, { kMax, kMin + 10 }));
}

} // namespace
