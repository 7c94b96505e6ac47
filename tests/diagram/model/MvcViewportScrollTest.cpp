#include "diagram/model/MvcViewport.h"

#include "tests/diagram/model/ViewFakes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Common;
using viewtest::TestViewport;

namespace {

// A view of 450 x 300 pixels at 100 % over a logical area of 2000 x 800, in a window.
class ScrollingView : public ::testing::Test
{
protected:
    ScrollingView()
    {
        view.SetWnd(&window);
        view.Map(1000, 100);
        view.SetViewportRect({ 0, 0, 450, 300 });
        view.SetLogicalAreaOrigin(0, 0);
        view.SetLogicalAreaSize(2000, 800);
    }

    QWidget window;
    TestViewport view;
};

TEST_F(ScrollingView, ScrollByStaysInsideTheLogicalArea)
{
    struct Case
    {
        const char* name;
        QPoint from;
        QPoint delta;
        Rect visible;
    };
    const Case cases[] = {
        { "no move", { 30, 40 }, { 0, 0 }, { 30, 40, 480, 340 } },
        { "a move inside", { 0, 0 }, { 100, 50 }, { 100, 50, 550, 350 } },
        { "past the right and bottom edges", { 0, 0 }, { 10000, 10000 }, { 1550, 500, 2000, 800 } },
        { "past the left and top edges", { 300, 300 }, { -10000, -10000 }, { 0, 0, 450, 300 } },
        { "one axis only", { 300, 300 }, { 0, -20 }, { 300, 280, 750, 580 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetLogOrigin(c.from.x(), c.from.y());
        EXPECT_EQ(view.ScrollBy(c.delta.x(), c.delta.y()), c.visible);
        EXPECT_EQ(view.GetLogicalOrigin(), QPoint(c.visible.left, c.visible.top));
    }
}

TEST_F(ScrollingView, AnAreaSmallerThanTheViewIsHeldAtItsLeftAndTop)
{
    view.SetLogicalAreaSize(200, 100);
    view.SetLogOrigin(-30, -30);
    EXPECT_EQ(view.ScrollBy(5, 5), (Rect { 0, 0, 450, 300 }));
    EXPECT_EQ(view.ScrollBy(50, 50), (Rect { 0, 0, 450, 300 }));
    EXPECT_EQ(view.ScrollBy(-50, -50), (Rect { 0, 0, 450, 300 }));
}

TEST_F(ScrollingView, MarginsWidenTheVirtualAreaInLogicalUnits)
{
    view.SetMargins(QSize(50, 40));
    view.SetZoom(200, 200);
    EXPECT_EQ(view.GetLogicalMargins(), QSize(25, 20));
    EXPECT_EQ(view.GetVirtualOrigin(), QPoint(-25, -20));
    EXPECT_EQ(view.GetVirtualSize(), QSize(2050, 840));
    EXPECT_EQ(view.ScrollBy(-1000, -1000), (Rect { -25, -20, 200, 130 }));
    EXPECT_EQ(view.ScrollBy(5000, 5000), (Rect { 1800, 670, 2025, 820 }));
}

TEST_F(ScrollingView, LinesArePartsOfTheVisibleSizeAndPagesAreAllOfIt)
{
    struct Case
    {
        const char* name;
        void (TestViewport::*scroll)(int);
        int axis;
        QPoint origin;
    };
    // 450 / 45 = 10 across, 300 / 25 = 12 down; pages are 450 and 300.
    const Case cases[] = {
        { "line forward across", &TestViewport::ScrollLineForward, 0, { 110, 100 } },
        { "line back across", &TestViewport::ScrollLineBack, 0, { 90, 100 } },
        { "line forward down", &TestViewport::ScrollLineForward, 1, { 100, 112 } },
        { "line back down", &TestViewport::ScrollLineBack, 1, { 100, 88 } },
        { "page forward across", &TestViewport::ScrollPageForward, 0, { 550, 100 } },
        { "page back across, held at the edge", &TestViewport::ScrollPageBack, 0, { 0, 100 } },
        { "page forward down", &TestViewport::ScrollPageForward, 1, { 100, 400 } },
        { "page back down, held at the edge", &TestViewport::ScrollPageBack, 1, { 100, 0 } },
        { "no third axis", &TestViewport::ScrollPageForward, 2, { 100, 100 } },
        { "nor a negative one", &TestViewport::ScrollLineBack, -1, { 100, 100 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetLogOrigin(100, 100);
        (view.*c.scroll)(c.axis);
        EXPECT_EQ(view.GetLogicalOrigin(), c.origin);
    }
}

TEST_F(ScrollingView, CenterOnPutsThePointInTheMiddleWhereTheAreaAllows)
{
    view.CenterOn(500, 400);
    EXPECT_EQ(view.GetLogicalOrigin(), QPoint(275, 250));
    view.CenterOn(10, 10);
    EXPECT_EQ(view.GetLogicalOrigin(), QPoint(0, 0));
    view.SetZoom(200, 200); // 225 x 150 visible
    view.CenterOn(1000, 400);
    EXPECT_EQ(view.GetLogicalOrigin(), QPoint(888, 325));
}

TEST_F(ScrollingView, PointsInTheViewportAreThoseOfTheVisibleRectangle)
{
    view.SetViewportRect({ 100, 0, 550, 300 });
    struct Case
    {
        QPoint point;
        bool inside;
    };
    const Case cases[] = { { { 99, 10 }, false }, { { 100, 10 }, true }, { { 549, 299 }, true }, { { 550, 10 }, false },
        { { 200, 300 }, false }, { { 200, -1 }, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_EQ(view.PtInViewport(c.point), c.inside);
    }
}

// A window that notes the areas it was asked to paint.
class PaintRecordingWindow : public QWidget
{
public:
    QRegion painted;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region();
        ++paints;
    }
};

TEST(MvcViewportInvalidationTest, LogicalRectanglesBecomeDeviceAreasOneUnitLarger)
{
    QWidget window;
    TestViewport view;
    view.SetWnd(&window);
    view.Map(1000, 200);
    view.SetViewportRect({ 30, 40, 930, 640 });
    view.SetLogOrigin(100, 50);

    Rect pending;
    EXPECT_FALSE(view.GetUpdateRect(pending, false));
    // (110, 60)-(121, 71) in logical units is (50, 60)-(72, 82) in pixels.
    view.InvalidateLogicalRect({ 110, 60, 120, 70 }, true, false);
    ASSERT_TRUE(view.GetUpdateRect(pending, false));
    EXPECT_EQ(pending, (Rect { 50, 60, 72, 82 }));
    // Given backwards, the same area.
    view.ValidateDeviceRect(pending);
    EXPECT_FALSE(view.GetUpdateRect(pending, false));
    view.InvalidateLogicalRect({ 120, 70, 110, 60 }, true, false);
    ASSERT_TRUE(view.GetUpdateRect(pending, false));
    EXPECT_EQ(pending, (Rect { 50, 60, 72, 82 }));
    view.ValidateDeviceRect(pending);

    // The view itself: everything it shows, wherever it was scrolled to.
    view.SetLogicalAreaSize(2000, 2000);
    view.ScrollBy(300, 200);
    view.Invalidate(true, false);
    ASSERT_TRUE(view.GetUpdateRect(pending, false));
    EXPECT_EQ(pending, (Rect { 30, 40, 932, 642 }));
    view.ValidateDeviceRect(pending);

    // Another part: its bounds, which are logical; the view now shows (400, 250) at
    // its top-left.
    CMvcVisualComponent component;
    component.SetOrigin(400, 250);
    component.SetSize(10, 5);
    view.InvalidateVisual(&component, false, false);
    ASSERT_TRUE(view.GetUpdateRect(pending, false));
    EXPECT_EQ(pending, (Rect { 30, 40, 52, 52 }));
}

TEST(MvcViewportInvalidationTest, NothingIsPendingWithoutAWindow)
{
    TestViewport view;
    view.Map(1000, 100);
    view.SetViewportRect({ 0, 0, 100, 100 });
    view.InvalidateLogicalRect({ 0, 0, 10, 10 }, true, true);
    view.Invalidate(true, true);
    Rect pending;
    EXPECT_FALSE(view.GetUpdateRect(pending, false));
}

TEST(MvcViewportInvalidationTest, UpdatingNowPaintsTheAreaBeforeReturning)
{
    PaintRecordingWindow window;
    window.resize(200, 200);
    window.show();
    const QDeadlineTimer deadline(10000);
    while (window.paints == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_GT(window.paints, 0) << "the window was never painted";
    window.painted = QRegion();

    TestViewport view;
    view.SetWnd(&window);
    view.Map(1000, 200);
    view.SetViewportRect({ 10, 20, 210, 220 });
    view.InvalidateLogicalRect({ 5, 5, 15, 15 }, true, true);
    // (5, 5)-(16, 16) at 200 % from (10, 20): (20, 30)-(42, 52).
    EXPECT_TRUE(window.painted.contains(QRect(20, 30, 22, 22)));
    EXPECT_FALSE(window.painted.contains(QPoint(19, 29)));
}

} // namespace
