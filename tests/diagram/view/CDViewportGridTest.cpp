#include "tests/diagram/view/ViewFixtures.h"

using namespace Common;
using namespace viewtest;

namespace {

using CDViewportGridTest = ViewTest;

TEST_F(CDViewportGridTest, SnapGridIsHalfTheFinestGridShown)
{
    struct Case
    {
        const char* name;
        int zoom;
        float inches;
    };
    // Finest visible (8 pixels or more): 1/8 inch at 100 %, 1/16 at 200 %, 1/2 at 25 %,
    // 1/64 at 1200 % (1/128 inch is 0.75 units, truncated to none).
    constexpr Case kCases[] = {
        { "100 %", 100, 1.0f / 16 },
        { "200 %", 200, 1.0f / 32 },
        { "25 %", 25, 1.0f / 4 },
        { "1200 %", 1200, 1.0f / 128 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        view->SetZoom(c.zoom, c.zoom);
        EXPECT_EQ(view->GetSnapSpacingX().GetUnit(), CDMeasureUnit::Inches);
        EXPECT_FLOAT_EQ(view->GetSnapSpacingX().GetValue(), c.inches);
        EXPECT_FLOAT_EQ(view->GetSnapSpacingY().GetValue(), c.inches);
    }
}

TEST_F(CDViewportGridTest, SnapGridFollowsTheZoomWithTheGridlinesOff)
{
    view->SetGridlines(0);
    view->SetZoom(200, 200);
    EXPECT_FLOAT_EQ(view->GetSnapSpacingX().GetValue(), 1.0f / 32);
}

TEST_F(CDViewportGridTest, SnapGridStaysWhileTheSimpleGridIsOn)
{
    view->SetSimpleGridStyle(1);
    view->SetZoom(200, 200);
    EXPECT_FLOAT_EQ(view->GetSnapSpacingX().GetValue(), 1.0f / 16);
}

TEST_F(CDViewportGridTest, SnapRoundsHalfwayAwayFromTheOrigin)
{
    // 1/16 inch: 6 units at 96 units an inch.
    struct Case
    {
        const char* name;
        QPoint in;
        QPoint out;
    };
    constexpr Case kCases[] = {
        { "on the grid", { 12, 18 }, { 12, 18 } },
        { "below half", { 8, 14 }, { 6, 12 } },
        { "half-way", { 9, 15 }, { 12, 18 } },
        { "half-way below the origin", { -9, -3 }, { -12, -6 } },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view->SnapToGrid(c.in.x(), c.in.y()), c.out);
    }
}

TEST_F(CDViewportGridTest, GridLimitsFollowTheRulerScale)
{
    EXPECT_FLOAT_EQ(view->GetMinGridMeasure().GetValue(), 1.0f / 64);
    EXPECT_FLOAT_EQ(view->GetMaxGridMeasure().GetValue(), 6.0f);
    // Whatever the zoom: 1/64 inch is 1.5 units, truncated to 1 pixel; 6 inches 576.
    view->SetZoom(400, 400);
    EXPECT_EQ(view->GetMinGridSpacing(), QSize(1, 1));
    EXPECT_EQ(view->GetMaxGridSpacing(), QSize(576, 576));
}

TEST_F(CDViewportGridTest, SimpleGridDrawsTheSnapSpacing)
{
    view->SetSimpleGridStyle(1);
    view->SetGridZoomThreshold(100);
    view->SetSnapSpacing(CDMeasure(CDMeasureUnit::Inches, 0.25f), CDMeasure(CDMeasureUnit::Inches, 0.25f));
    const QImage image = Paint();
    const QRgb grid = Pixel(CDViewport::kDefaultGridColor);
    EXPECT_EQ(image.pixel(24, 10), grid);
    EXPECT_EQ(image.pixel(48, 10), grid);
    EXPECT_EQ(image.pixel(10, 72), grid);
    EXPECT_EQ(image.pixel(36, 10), qRgb(255, 255, 255));
    // Above the threshold only the adaptive grid may draw.
    view->SetZoom(125, 125);
    EXPECT_NE(Paint().pixel(30, 10), grid);
}

} // namespace
