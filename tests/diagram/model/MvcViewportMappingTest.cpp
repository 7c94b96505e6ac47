#include "diagram/model/MvcViewport.h"

#include "tests/diagram/model/ViewFakes.h"
#include "tests/support/FixedDisplayMetrics.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Common;
using platform::gdi::MM_ANISOTROPIC;
using viewtest::TestViewport;

namespace {

// Expectations follow the rule "device = device origin + (logical - logical origin)
// divided by the logical units per pixel, truncated toward zero", where the units per
// pixel are the window extent times 100 / zoom (truncated) over the viewport extent.
struct ConversionCase
{
    const char* name;
    QSize windowExt;
    QSize viewportExt;
    int zoom;
    QPoint logicalOrigin;
    QPoint deviceOrigin;
    QPoint logical;
    QPoint device;
    QPoint deviceIn;
    QPoint logicalOut;
};

const ConversionCase kConversions[] = {
    { "200 %: one unit covers two pixels", { 1000, 1000 }, { 1000, 1000 }, 200, { 0, 0 }, { 0, 0 }, { 10, 10 },
        { 20, 20 }, { 21, 21 }, { 10, 10 } },
    { "100 % with both origins moved", { 1000, 1000 }, { 1000, 1000 }, 100, { 50, -30 }, { 5, 7 }, { 60, -20 },
        { 15, 17 }, { 4, 6 }, { 49, -31 } },
    { "400 %: negative points truncate toward zero", { 100, 100 }, { 100, 100 }, 400, { 0, 0 }, { 0, 0 }, { 3, -3 },
        { 12, -12 }, { 7, -7 }, { 1, -1 } },
    { "25 %: four units per pixel", { 100, 100 }, { 100, 100 }, 25, { 0, 0 }, { 0, 0 }, { 10, 7 }, { 2, 1 }, { 3, 3 },
        { 12, 12 } },
    // 1000 x 100 / 333 = 300.3, so 300 units per 1000 pixels: 30 units are 100 pixels.
    { "333 %: thirds stay exact", { 1000, 1000 }, { 1000, 1000 }, 333, { 0, 0 }, { 0, 0 }, { 30, 10 }, { 100, 33 },
        { 100, 34 }, { 30, 10 } },
    { "anisotropic extents: two units per pixel across", { 2000, 1000 }, { 1000, 1000 }, 100, { 0, 0 }, { 0, 0 },
        { 10, 10 }, { 5, 10 }, { 5, 10 }, { 10, 10 } },
    // 300 x 100 / 150 = 200 units per 300 pixels; 1.5 pixels truncate to 1 either way.
    { "150 % with origins: halves drop toward the origin", { 300, 300 }, { 300, 300 }, 150, { 100, 100 }, { 10, 20 },
        { 103, 99 }, { 14, 19 }, { 14, 19 }, { 102, 100 } },
};

void Configure(TestViewport& view, const ConversionCase& c)
{
    view.SetWindowExt(c.windowExt.width(), c.windowExt.height());
    view.SetViewportExt(c.viewportExt.width(), c.viewportExt.height());
    view.SetZoom(c.zoom, c.zoom);
    view.SetLogOrigin(c.logicalOrigin.x(), c.logicalOrigin.y());
    view.SetViewportRect(
        { c.deviceOrigin.x(), c.deviceOrigin.y(), c.deviceOrigin.x() + 900, c.deviceOrigin.y() + 600 });
}

TEST(MvcViewportMappingTest, ConvertsPointsBothWaysAtSeveralZoomsAndOrigins)
{
    for (const auto& c : kConversions) {
        SCOPED_TRACE(c.name);
        TestViewport view;
        Configure(view, c);
        QPoint points[2] = { c.logical, c.logical };
        view.LogicalToDevicePoints(points, 2);
        EXPECT_EQ(points[0], c.device);
        EXPECT_EQ(points[1], c.device);
        QPoint back = c.deviceIn;
        view.DeviceToLogicalPoints(&back, 1);
        EXPECT_EQ(back, c.logicalOut);
    }
}

TEST(MvcViewportMappingTest, RectanglesConvertTheirCornersAndSizesConvertAsVectors)
{
    TestViewport view;
    view.Map(1000, 200);
    view.SetLogOrigin(100, 50);
    view.SetViewportRect({ 30, 40, 930, 640 });

    Rect rect { 100, 50, 110, 60 };
    view.LogicalToDeviceRect(rect);
    EXPECT_EQ(rect, (Rect { 30, 40, 50, 60 }));
    rect = { 31, 41, 51, 61 };
    view.DeviceToLogicalRect(rect);
    EXPECT_EQ(rect, (Rect { 100, 50, 110, 60 }));

    view.Map(100, 400);
    QSize size(3, -3);
    view.LogicalToDeviceSize(size);
    EXPECT_EQ(size, QSize(12, -12));
    size = QSize(7, -7);
    view.DeviceToLogicalSize(size);
    EXPECT_EQ(size, QSize(1, -1));
}

TEST(MvcViewportMappingTest, ScaleIsUnitsPerPixelAndAZeroExtentMapsOneToOne)
{
    TestViewport view;
    view.Map(1000, 200);
    EXPECT_EQ(view.GetScale(), (LogicalScale { 0.5f, 0.5f }));

    view.SetWindowExt(2000, 1000);
    view.SetZoom(100, 100);
    EXPECT_EQ(view.GetScale(), (LogicalScale { 2.0f, 1.0f }));

    view.SetAxisExtents(0, 1000, 0);
    EXPECT_EQ(view.GetAxisExtents(0), (AxisExtents { 1000, 0 }));
    EXPECT_EQ(view.GetAxisExtents(1), (AxisExtents { 1000, 1000 }));
    EXPECT_EQ(view.GetScale().x, 1.0f);
    QPoint point(10, 10);
    view.LogicalToDevicePoints(&point, 1);
    EXPECT_EQ(point, QPoint(10, 10));
    view.DeviceToLogicalPoints(&point, 1);
    EXPECT_EQ(point, QPoint(10, 10));
}

TEST(MvcViewportMappingTest, ScaleSizeTruncatesAndNeverGivesLessThanOnePixel)
{
    struct Case
    {
        const char* name;
        int zoom;
        QSize in;
        QSize out;
    };
    const Case cases[] = {
        { "one unit at 400 % stays one", 400, { 1, 1 }, { 1, 1 } },
        { "zero becomes one", 400, { 0, 0 }, { 1, 1 } },
        { "1.75 truncates to 1, 2 stays", 400, { 7, 8 }, { 1, 2 } },
        { "halved at 200 %", 200, { 1000, 1000 }, { 500, 500 } },
        { "doubled at 50 %", 50, { 3, 3 }, { 6, 6 } },
        { "an upward axis keeps its sign", 200, { 1000, -1000 }, { 500, -500 } },
        { "and stays at least one unit long", 400, { -3, -8 }, { -1, -2 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestViewport view;
        view.SetZoom(c.zoom, c.zoom);
        EXPECT_EQ(view.ScaleSize(c.in), c.out);
    }
}

TEST(MvcViewportMappingTest, ZoomIsKeptAsAScaleAndReadBackRounded)
{
    TestViewport view;
    EXPECT_EQ(view.GetZoom(), (ZoomPercent { 100, 100 }));
    view.SetZoom(333, 333);
    EXPECT_EQ(view.GetZoom(), (ZoomPercent { 333, 333 }));
    view.SetZoom(1200, 25);
    EXPECT_EQ(view.GetZoomScale(), (LogicalScale { 100.0f / 1200, 4.0f }));
    EXPECT_EQ(view.GetZoom(), (ZoomPercent { 1200, 25 }));

    view.SetZoom(100, 100);
    view.ZoomIn(10, 20);
    EXPECT_EQ(view.GetZoom(), (ZoomPercent { 110, 120 }));
    view.ZoomOut(30, 30);
    EXPECT_EQ(view.GetZoom(), (ZoomPercent { 80, 90 }));

    // 100 / 0.3 = 333.3 and 100 / 3 = 33.3: each rounds to the nearest percent.
    view.SetScale(0.3f, 3.0f);
    EXPECT_EQ(view.GetZoom(), (ZoomPercent { 333, 33 }));
    view.MultiplyScale(0.5f, 2.0f);
    EXPECT_EQ(view.GetZoom(), (ZoomPercent { 667, 17 }));
}

TEST(MvcViewportMappingTest, YPointsUpInTheFixedMetricModesAndWithOppositeExtents)
{
    using namespace platform::gdi;
    struct Case
    {
        const char* name;
        int mode;
        int windowY;
        int viewportY;
        int direction;
    };
    const Case cases[] = {
        { "text", MM_TEXT, 1, 1, 1 },
        { "low metric", MM_LOMETRIC, 1, 1, -1 },
        { "high metric", MM_HIMETRIC, 1, 1, -1 },
        { "low English", MM_LOENGLISH, 1, 1, -1 },
        { "high English", MM_HIENGLISH, 1, 1, -1 },
        { "twips", MM_TWIPS, 1, 1, -1 },
        { "anisotropic, same signs", MM_ANISOTROPIC, 1000, 500, 1 },
        { "anisotropic, window negative", MM_ANISOTROPIC, -1000, 500, -1 },
        { "isotropic, viewport negative", MM_ISOTROPIC, 1000, -500, -1 },
        { "anisotropic, both negative", MM_ANISOTROPIC, -1000, -500, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestViewport view;
        view.SetAxisExtents(1, c.windowY, c.viewportY);
        view.SetMapMode(c.mode);
        EXPECT_EQ(view.GetYDirection(), c.direction);
    }
}

TEST(MvcViewportMappingTest, AFixedMappingKeepsItsExtents)
{
    using namespace platform::gdi;
    TestViewport view;
    EXPECT_EQ(view.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    EXPECT_TRUE(view.IsFixedMapping());
    EXPECT_EQ(view.SetWindowExt(5, 6), QSize(1, 1));
    EXPECT_EQ(view.SetViewportExt(7, 8), QSize(1, 1));
    EXPECT_EQ(view.GetWindowExt(), QSize(1, 1));
    EXPECT_EQ(view.GetViewportExt(), QSize(1, 1));

    EXPECT_EQ(view.SetMapMode(MM_ISOTROPIC), MM_TEXT);
    EXPECT_FALSE(view.IsFixedMapping());
    EXPECT_EQ(view.SetWindowExt(5, 6), QSize(1, 1));
    EXPECT_EQ(view.GetWindowExt(), QSize(5, 6));
    EXPECT_EQ(view.SetLogOrigin(3, 4), QPoint(0, 0));
    EXPECT_EQ(view.SetLogOrigin(0, 0), QPoint(3, 4));
}

// The context forms map as a device context does, so a half rounds away from zero where
// the arithmetic forms truncate.
TEST(MvcViewportMappingTest, ContextFormsRoundWhereArithmeticTruncates)
{
    struct Case
    {
        const char* name;
        QPoint device;
        QPoint byContext;
        QPoint byArithmetic;
        QPoint backToDevice;
    };
    const Case cases[] = {
        { "on a pixel pair", { 50, 60 }, { 110, 60 }, { 110, 60 }, { 50, 60 } },
        { "half a unit past it", { 51, 61 }, { 111, 61 }, { 110, 60 }, { 50, 60 } },
        { "half a unit before the origin", { 29, 39 }, { 99, 49 }, { 100, 50 }, { 30, 40 } },
        { "one and a half before", { 27, 37 }, { 98, 48 }, { 99, 49 }, { 28, 38 } },
    };
    QWidget window;
    TestViewport view;
    view.SetWnd(&window);
    view.Map(1000, 200);
    view.SetLogOrigin(100, 50);
    view.SetViewportRect({ 30, 40, 930, 640 });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPoint byContext = c.device;
        view.DPtoLPPoints(&byContext, 1);
        EXPECT_EQ(byContext, c.byContext);
        QPoint byArithmetic = c.device;
        view.DeviceToLogicalPoints(&byArithmetic, 1);
        EXPECT_EQ(byArithmetic, c.byArithmetic);
        view.LPtoDPPoints(&byArithmetic, 1);
        EXPECT_EQ(byArithmetic, c.backToDevice);
    }

    Rect rect { 100, 50, 110, 60 };
    view.LPtoDPRect(rect);
    EXPECT_EQ(rect, (Rect { 30, 40, 50, 60 }));
    view.DPtoLPRect(rect);
    EXPECT_EQ(rect, (Rect { 100, 50, 110, 60 }));
    QSize size(225, 150);
    view.LPtoDPSize(size);
    EXPECT_EQ(size, QSize(450, 300));
    size = QSize(901, 3);
    view.DPtoLPSize(size);
    EXPECT_EQ(size, QSize(451, 2));

    EXPECT_EQ(view.GetLogicalSize(), QSize(450, 300));
    view.SetLogicalSize(100, 50);
    EXPECT_EQ(view.GetBounds(), (Rect { 30, 40, 230, 140 }));
}

TEST(MvcViewportMappingTest, ContextFormsDoNothingWithoutAWindow)
{
    TestViewport view;
    view.Map(1000, 200);
    view.SetViewportRect({ 0, 0, 900, 600 });
    QPoint point(21, 21);
    view.DPtoLPPoints(&point, 1);
    view.LPtoDPPoints(&point, 1);
    EXPECT_EQ(point, QPoint(21, 21));
    QSize size(10, 10);
    view.LPtoDPSize(size);
    EXPECT_EQ(size, QSize(10, 10));
    Rect rect { 1, 2, 3, 4 };
    view.DPtoLPRect(rect);
    EXPECT_EQ(rect, (Rect { 1, 2, 3, 4 }));
    EXPECT_EQ(view.GetLogicalSize(), QSize(900, 600)); // the device size, unconverted

    {
        QWidget window;
        view.SetWnd(&window);
        EXPECT_EQ(view.GetLogicalSize(), QSize(450, 300));
    }
    // A window that went is no window.
    EXPECT_EQ(view.GetWnd(), nullptr);
    EXPECT_EQ(view.GetLogicalSize(), QSize(900, 600));
}

// A visual part without logical coordinates or zoom.
class PlainPart : public MvcVisualPart
{
public:
    void InvalidateLogicalRect(const Rect&, bool, bool) override { }
    void InvalidateVisual(CMvcVisualComponent*, bool, bool) override { }
};

TEST(MvcViewportMappingTest, PrepareDCAppliesOriginsExtentsAndZoom)
{
    using namespace platform::gdi;
    testsupport::FixedDisplayMetrics metrics;
    struct Case
    {
        const char* name;
        int mode;
        int zoom;
        int modeSet;
        QSize windowExt;
        QSize viewportExt;
    };
    const Case cases[] = {
        { "anisotropic at 200 %: the window extent halves", MM_ANISOTROPIC, 200, MM_ANISOTROPIC, { 500, 500 },
            { 1000, 1000 } },
        { "anisotropic at 100 %", MM_ANISOTROPIC, 100, MM_ANISOTROPIC, { 1000, 1000 }, { 1000, 1000 } },
        // The fixed mode's own extents at 96 dpi, then zoomed in anisotropic mode.
        { "low metric at 200 %", MM_LOMETRIC, 200, MM_ANISOTROPIC, { 127, 127 }, { 96, -96 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestViewport view;
        view.Map(1000, c.zoom);
        view.SetMapMode(c.mode);
        view.SetLogOrigin(100, 50);
        view.SetViewportRect({ 30, 40, 930, 640 });
        CMemoryGraphicsContext context;
        view.PrepareDC(&context);
        const Mapping& mapping = context.GetAttribDC()->GetMapping();
        EXPECT_EQ(mapping.GetMapMode(), c.modeSet);
        EXPECT_EQ(mapping.GetViewportOrg(), QPoint(30, 40));
        EXPECT_EQ(mapping.GetWindowOrg(), QPoint(100, 50));
        EXPECT_EQ(mapping.GetWindowExt(), c.windowExt);
        EXPECT_EQ(mapping.GetViewportExt(), c.viewportExt);
    }

    PlainPart part;
    part.SetOrigin(7, 8);
    CMemoryGraphicsContext context;
    context.SetMapMode(MM_ANISOTROPIC);
    part.PrepareDC(&context);
    EXPECT_EQ(context.GetAttribDC()->GetMapping().GetMapMode(), MM_TEXT);
    EXPECT_EQ(context.GetAttribDC()->GetMapping().GetViewportOrg(), QPoint(7, 8));
}

TEST(MvcViewportMappingTest, TheViewContextAppliesTheMappingOnlyWhenAsked)
{
    QWidget window;
    TestViewport view;
    view.SetWnd(&window);
    view.Map(1000, 200);
    view.SetViewportRect({ 30, 40, 930, 640 });
    {
        MvcViewport::DC mapped(view, MvcViewport::DC::kApplyMapping);
        ASSERT_NE(mapped.GetAttribDC(), nullptr);
        EXPECT_EQ(mapped.GetAttribDC()->LPtoDP(QPoint(10, 10)), QPoint(50, 60));
    }
    MvcViewport::DC plain(view, 0);
    ASSERT_NE(plain.GetAttribDC(), nullptr);
    EXPECT_EQ(plain.GetAttribDC()->LPtoDP(QPoint(10, 10)), QPoint(10, 10));
}

TEST(MvcViewportMappingTest, ExtentsFollowTheTargetsResolutionInTheScalableModes)
{
    using namespace platform::gdi;
    testsupport::FixedDisplayMetrics metrics(QSize(96, 96));
    QImage printerLike(8, 8, QImage::Format_ARGB32);
    printerLike.setDotsPerMeterX(11811); // 300 dpi
    printerLike.setDotsPerMeterY(11811);
    GdiDc printerDc(&printerLike);
    CGraphicsContext printer(&printerDc);
    CMemoryGraphicsContext screen;

    struct Case
    {
        const char* name;
        int mode;
        CGraphicsContext* target;
        bool adjusted;
        QSize extent;
    };
    // 300 x 1000 / 96 = 3125 and 300 x 500 / 96 = 1562.5, truncated.
    const Case cases[] = {
        { "anisotropic on a 300 dpi target", MM_ANISOTROPIC, &printer, true, { 3125, 1562 } },
        { "isotropic on a 300 dpi target", MM_ISOTROPIC, &printer, true, { 3125, 1562 } },
        { "text mode on a 300 dpi target", MM_TEXT, &printer, true, { 3125, 1562 } },
        { "a metric mode is left alone", MM_LOMETRIC, &printer, false, { 1000, 500 } },
        { "the screen's own resolution", MM_ANISOTROPIC, &screen, false, { 1000, 500 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestViewport view;
        view.SetMapMode(c.mode);
        QSize extent(1000, 500);
        EXPECT_EQ(view.AdjustExtentForDevice(c.target, extent), c.adjusted);
        EXPECT_EQ(extent, c.extent);
    }
}

} // namespace
