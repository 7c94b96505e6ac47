#include "diagram/shapes/CDEndpoint.h"
#include "diagram/components/CDRgn.h"
#include "diagram/shapes/EndpointFactory.h"

#include "tests/diagram/shapes/EndpointTestSupport.h"
#include "tests/diagram/shapes/RecordingPaintDevice.h"

#include <QLinearGradient>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace shapestest;

namespace {

std::vector<QPoint> HitPoints(const CDEndpoint& endpoint)
{
    QPolygon points;
    endpoint.ComputePoints(points);
    return { points.begin(), points.end() };
}

TEST(CDEndpointTest, LineWidthScalesBySizesPerUnitAndNoWidthGivesTheDefault)
{
    struct Case
    {
        const char* name;
        int style;
        int lineWidth;
        int length;
        int width;
    };
    const Case cases[] = {
        { "arrow on a 2-unit line", 1, 2, 20, 16 },
        { "triangle grows 6 by 6 per unit", 4, 3, 18, 18 },
        { "gadget grows 10 by 10 per unit", 14, 2, 20, 20 },
        { "extended style grows by its default size", 20, 2, 28, 16 },
        { "no width: default size", 12, 0, 12, 8 },
        { "negative width: default size", 1, -5, 10, 8 },
        { "huge width saturates", 1, INT_MAX, INT_MAX, INT_MAX },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<CDEndpoint> endpoint = MakeEndpoint(c.style);
        endpoint->SetSize(99, 99); // left by an earlier user
        endpoint->Update(1, 2, 3, 4, c.lineWidth);
        EXPECT_EQ(endpoint->GetLength(), c.length);
        EXPECT_EQ(endpoint->GetWidth(), c.width);
        EXPECT_EQ(endpoint->GetLineStart(), QPoint(1, 2));
        EXPECT_EQ(endpoint->GetTip(), QPoint(3, 4));
    }
}

TEST(CDEndpointTest, ArrowFollowsTheSegmentAtAnyAngle)
{
    struct Case
    {
        const char* name;
        QPoint start;
        QPoint tip;
        int lineWidth;
        int length; // 0: as the width gives it
        std::vector<QPoint> points; // (-L, h), tip, (-L, -h)
    };
    const Case cases[] = {
        // L 14, W 8 on a segment pointing down.
        { "down at L 14", { 0, 0 }, { 0, 100 }, 0, 14, { { -4, 86 }, { 0, 100 }, { 4, 86 } } },
        // Width 2: L 20, W 16, h 8.
        { "right on a 2-unit line", { 0, 0 }, { 100, 0 }, 2, 0, { { 80, 8 }, { 100, 0 }, { 80, -8 } } },
        // Pointing left the decoration lies at larger x than the tip.
        { "left", { 100, 0 }, { 0, 0 }, 0, 0, { { 10, -4 }, { 0, 0 }, { 10, 4 } } },
        // 45 degrees: (-10, 4) goes to 100 - 7.07 - 2.83 and 100 - 7.07 + 2.83.
        { "diagonal", { 0, 0 }, { 100, 100 }, 0, 0, { { 90, 96 }, { 100, 100 }, { 96, 90 } } },
        // A zero-length segment counts as pointing down.
        { "zero length", { 50, 50 }, { 50, 50 }, 0, 0, { { 46, 40 }, { 50, 50 }, { 54, 40 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<CDEndpoint> endpoint = MakeEndpoint(1);
        endpoint->Update(c.start.x(), c.start.y(), c.tip.x(), c.tip.y(), c.lineWidth);
        if (c.length != 0)
            endpoint->SetSize(c.length, 8);
        EXPECT_EQ(HitPoints(*endpoint), c.points);

        RecordingPaintDevice device;
        DrawOn(&device, *endpoint, DecorationPen(Qt::black));
        ASSERT_EQ(device.Ops().size(), 1u);
        EXPECT_EQ(device.Ops().front().kind, PaintOp::Kind::Polyline);
        const std::vector<QPointF> expected(c.points.begin(), c.points.end());
        EXPECT_EQ(device.Ops().front().points, expected);
    }
}

// The notch of the empty arrow truncates L / 4; the three-quarter point of style 32
// rounds 3L / 4: at L 7 they differ.
TEST(CDEndpointTest, NotchTruncatesWhereTheThreeQuarterPointRounds)
{
    const std::shared_ptr<CDEndpoint> arrow = MakeEndpoint(2);
    const std::shared_ptr<CDEndpoint> chevron = MakeEndpoint(32);
    for (const auto& endpoint : { arrow, chevron }) {
        endpoint->Update(-100, 0, 0, 0, 0);
        endpoint->SetSize(7, 8);
    }
    EXPECT_EQ(HitPoints(*arrow)[3], QPoint(-6, 0));
    EXPECT_EQ(HitPoints(*chevron)[1], QPoint(-5, -4));
}

// An odd width: the circle uses 2h, the strokes and the bar use W itself.
TEST(CDEndpointTest, BackCircleAndStrokesDifferByOneForAnOddWidth)
{
    const std::shared_ptr<CDEndpoint> strokes = MakeEndpoint(20);
    const std::shared_ptr<CDEndpoint> bar = MakeEndpoint(21);
    for (const auto& endpoint : { strokes, bar }) {
        endpoint->Update(-100, 0, 0, 0, 0);
        endpoint->SetSize(7, 5); // h 3
    }
    const std::vector<QPoint> strokePoints = HitPoints(*strokes);
    EXPECT_EQ(strokePoints[1], QPoint(-2, 0)); // the strokes meet at -(L - W)
    EXPECT_EQ(strokePoints[2], QPoint(-7, -3)); // the circle runs from -7 ...
    EXPECT_EQ(strokePoints[3], QPoint(-1, -3)); // ... to -1
    EXPECT_EQ(HitPoints(*bar)[1], QPoint(-1, -3)); // the bar at W - L + 1
}

// The hit polygon catches clicks inside the head; the circle kinds give a region that
// nothing hits, so a click on them away from the line misses the shape.
TEST(CDEndpointTest, RegionHitsInsideTheHeadOnly)
{
    CDRgn region;
    const std::shared_ptr<CDEndpoint> arrow = MakeEndpoint(3);
    arrow->Update(0, 0, 100, 0, 0);
    arrow->AddToRegion(region);
    EXPECT_EQ(region.HitTest(95, 1, 0), 1);
    EXPECT_EQ(region.HitTest(85, 1, 0), 0); // behind the head
    EXPECT_EQ(region.HitTest(95, 6, 0), 0); // beside it

    const std::shared_ptr<CDEndpoint> circle = MakeEndpoint(11);
    circle->Update(0, 0, 100, 0, 0);
    circle->AddToRegion(region);
    EXPECT_EQ(region.HitTest(100, 0, 2), 0);
    EXPECT_EQ(region.HitTest(98, 2, 2), 0);
}

TEST(CDEndpointTest, PenFillTakesASolidPensColourElseBlack)
{
    const std::shared_ptr<CDEndpoint> endpoint = MakeEndpoint(3);
    endpoint->Update(-100, 0, 0, 0, 0);
    QLinearGradient gradient(0, 0, 10, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    struct Case
    {
        const char* name;
        QPen pen;
        QColor fill;
    };
    const Case cases[] = {
        { "solid", DecorationPen(QColor(10, 20, 30)), QColor(10, 20, 30) },
        { "gradient", QPen(QBrush(gradient), 1), QColor(0, 0, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPaintDevice device;
        DrawOn(&device, *endpoint, c.pen);
        ASSERT_EQ(device.Ops().size(), 2u);
        ASSERT_TRUE(device.Ops()[0].brushColor.has_value());
        EXPECT_EQ(*device.Ops()[0].brushColor, c.fill);
        EXPECT_EQ(device.Ops()[0].fillRule, Qt::WindingFill);
        EXPECT_FALSE(device.Ops()[0].penColor.has_value());
    }
}

// W 0 collapses the arrow onto the segment and the circle to a flat ellipse; a huge line
// saturates at the 32-bit limits instead of wrapping; nothing fails to draw.
TEST(CDEndpointTest, DegenerateAndHugeSizesStayDefined)
{
    const std::shared_ptr<CDEndpoint> arrow = MakeEndpoint(1);
    arrow->Update(-100, 0, 0, 0, 0);
    arrow->SetSize(10, 0);
    EXPECT_EQ(HitPoints(*arrow), (std::vector<QPoint> { { -10, 0 }, { 0, 0 }, { -10, 0 } }));

    const std::shared_ptr<CDEndpoint> circle = MakeEndpoint(10);
    circle->Update(-100, 0, 0, 0, 0);
    circle->SetSize(10, 0);
    RecordingPaintDevice device;
    DrawOn(&device, *circle, DecorationPen(Qt::black));
    ASSERT_EQ(device.Ops().size(), 2u);
    EXPECT_EQ(device.Ops()[0].points, (std::vector<QPointF> { { -5, 0 }, { 5, 0 } }));

    const std::shared_ptr<CDEndpoint> huge = MakeEndpoint(2);
    huge->Update(100, 0, 0, 0, INT_MAX); // pointing left: the back lies at +L
    // L and W saturate at the 32-bit limit, h = round(W / 2); the back end stays at the
    // limit instead of wrapping to the far side.
    EXPECT_EQ(HitPoints(*huge)[0], QPoint(INT_MAX, 1073741824));
    QImage image = MakeImage96Dpi(20, 20, Qt::white);
    DrawOn(&image, *huge, DecorationPen(Qt::black));
    for (int style = 1; style <= 39; ++style) {
        SCOPED_TRACE(style);
        const std::shared_ptr<CDEndpoint> endpoint = MakeEndpoint(style);
        endpoint->Update(INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        DrawOn(&image, *endpoint, DecorationPen(Qt::black));
        EXPECT_EQ(HitPoints(*endpoint).empty(), style == 10 || style == 11);
    }
}

TEST(CDEndpointTest, DrawsNothingOnAContextWithoutOutput)
{
    const std::shared_ptr<CDEndpoint> endpoint = MakeEndpoint(3);
    platform::gdi::GdiDc measuring(QSize(96, 96));
    Common::CGraphicsContext context(&measuring);
    GdiPlusGraphics graphics(&context);
    EXPECT_FALSE(graphics.IsDrawing());
    endpoint->Draw(graphics, DecorationPen(Qt::black)); // no painter to reach
    GdiPlusGraphics none(nullptr);
    EXPECT_FALSE(none.IsDrawing());
}

} // namespace
