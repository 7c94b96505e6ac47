#include "capture/image/CGDib.h"

#include "capture/CMonitors.h"
#include "platform/x11/Monitors.h"
#include "platform/x11/RootGrab.h"
#include "tests/capture/PatternImages.h"
#include "tests/capture/RootPattern.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TwoMonitorLayout.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using Common::CGDib;
using testsupport::RootPattern;
using testsupport::expectedPattern;
using testsupport::expectedWithCursor;
using testsupport::samePixels;

class CGDibGrabTest : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (IsSkipped())
            return;
        m_pattern = std::make_unique<RootPattern>();
        ASSERT_TRUE(m_pattern->paint());
        m_screen = GetVirtualScreenRect();
        ASSERT_FALSE(m_screen.isEmpty());
        // Away from every area below that does not expect it.
        ASSERT_TRUE(m_pattern->placeCursor(m_screen.bottomRight() - QPoint(20, 20)));
    }

    std::unique_ptr<RootPattern> m_pattern;
    QRect m_screen;
};

TEST_F(CGDibGrabTest, GrabsAreClippedToTheScreen)
{
    const int w = m_screen.width();
    const int h = m_screen.height();
    struct Case
    {
        const char* name;
        QRect rect;
        QRect expected;
    };
    const Case cases[] = {
        { "whole screen", m_screen, m_screen },
        { "inside", { 100, 50, 321, 123 }, { 100, 50, 321, 123 } },
        { "over the top-left corner", { -50, -40, 200, 100 }, { 0, 0, 150, 60 } },
        { "over the bottom-right corner", { w - 30, h - 20, 100, 100 }, { w - 30, h - 20, 30, 20 } },
        { "one pixel", { w - 1, h - 1, 1, 1 }, { w - 1, h - 1, 1, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGDib dib;
        ASSERT_TRUE(dib.GrabScreen(c.rect));
        EXPECT_EQ(dib.GetBitmap().format(), QImage::Format_ARGB32);
        EXPECT_TRUE(samePixels(dib.GetBitmap(), expectedPattern(c.expected)));
    }
}

TEST_F(CGDibGrabTest, GrabsAfterAPreparationShowTheScreenAsItIsThen)
{
    struct Case
    {
        const char* name;
        QRect first; // the first grab after the preparation
    };
    const Case cases[] = {
        { "the whole screen, as prepared", m_screen },
        { "a smaller area", { 100, 50, 321, 123 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prepared memory is blank: only the screen may show in the grabs.
        platform::x11::prepareRootGrab();
        CGDib first;
        ASSERT_TRUE(first.GrabScreen(c.first));
        EXPECT_TRUE(samePixels(first.GetBitmap(), expectedPattern(c.first)));
        CGDib whole;
        ASSERT_TRUE(whole.GrabScreen(m_screen));
        EXPECT_TRUE(samePixels(whole.GetBitmap(), expectedPattern(m_screen)));
    }
}

TEST_F(CGDibGrabTest, EmptyOrOutsideRectangleGivesNoImage)
{
    struct Case
    {
        const char* name;
        QRect rect;
    };
    const Case cases[] = {
        { "empty", QRect(10, 10, 0, 20) },
        { "left of the screen", QRect(-100, 10, 100, 20) },
        { "below the screen", QRect(10, m_screen.height(), 50, 50) },
        { "far away", QRect(50000, 50000, 10, 10) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGDib dib;
        ASSERT_TRUE(dib.Create(2, 2));
        EXPECT_FALSE(dib.GrabScreen(c.rect, QImage::Format_ARGB32, true));
        EXPECT_EQ(dib.GetBitmap().size(), QSize(2, 2)) << "the image stays as it was";
        EXPECT_TRUE(Common::CaptureScreenBitmap(c.rect, false, nullptr).isNull());
    }
}

TEST_F(CGDibGrabTest, SharedMemoryAndGetImageAgree)
{
    // Large, then smaller, then larger again: the kept segment is reused and regrown.
    const QRect areas[] = { m_screen, { 7, 9, 100, 60 }, { 0, 0, m_screen.width(), m_screen.height() / 2 } };
    for (const QRect& area : areas) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
        const auto shared = platform::x11::grabRoot(area, platform::x11::GrabMethod::SharedMemory);
        const auto plain = platform::x11::grabRoot(area, platform::x11::GrabMethod::GetImage);
        EXPECT_TRUE(samePixels(shared.image, expectedPattern(area))) << shared.error.toStdString();
        EXPECT_TRUE(samePixels(plain.image, expectedPattern(area))) << plain.error.toStdString();
    }
    EXPECT_FALSE(platform::x11::grabRoot(m_screen.adjusted(0, 0, 1, 0)).error.isEmpty())
        << "an area past the root window is refused, not sent to the server";
}

TEST_F(CGDibGrabTest, CursorImageKeepsItsSignExtendedPixels)
{
    ASSERT_TRUE(m_pattern->placeCursor({ 300, 200 }));
    const auto cursor = platform::x11::currentCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->position, QPoint(300, 200));
    EXPECT_EQ(cursor->hotSpot, RootPattern::kCursorHotSpot);
    ASSERT_EQ(cursor->image.size(), RootPattern::kCursorSize);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(x).arg(y).toStdString());
            EXPECT_EQ(cursor->image.pixel(x, y), RootPattern::cursorPixel(x, y).value_or(0u));
        }
}

TEST_F(CGDibGrabTest, CursorIsDrawnOnlyWhenItsCornerIsInsideTheClippedRectangle)
{
    struct Case
    {
        const char* name;
        QPoint position;
        QRect rect;
        QRect clipped;
        bool drawn;
    };
    const Case cases[] = {
        // corner = position - hot spot (2, 3)
        { "inside", { 300, 200 }, { 290, 190, 40, 30 }, { 290, 190, 40, 30 }, true },
        { "corner just outside, body inside", { 300, 200 }, { 299, 198, 40, 30 }, { 299, 198, 40, 30 }, false },
        { "corner on the last pixel", { 300, 200 }, { 270, 170, 29, 28 }, { 270, 170, 29, 28 }, true },
        { "corner at the screen's origin, rectangle partly outside", { 2, 3 }, { -20, -20, 50, 50 }, { 0, 0, 30, 30 },
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_pattern->placeCursor(c.position));
        CGDib dib;
        ASSERT_TRUE(dib.GrabScreen(c.rect, QImage::Format_ARGB32, true));
        const QPoint corner = c.position - RootPattern::kCursorHotSpot;
        EXPECT_TRUE(
            samePixels(dib.GetBitmap(), c.drawn ? expectedWithCursor(c.clipped, corner) : expectedPattern(c.clipped)));
        ASSERT_TRUE(dib.GrabScreen(c.rect, QImage::Format_ARGB32, false));
        EXPECT_TRUE(samePixels(dib.GetBitmap(), expectedPattern(c.clipped))) << "no cursor unless asked";
    }
}

TEST_F(CGDibGrabTest, GivenCursorLendsItsShapeNotItsPosition)
{
    ASSERT_TRUE(m_pattern->placeCursor({ 300, 200 }));
    platform::CursorImage given;
    given.image = QImage(3, 3, QImage::Format_ARGB32);
    given.image.fill(qRgb(0, 255, 0));
    given.hotSpot = { 1, 1 };
    given.position = { 5, 5 }; // ignored

    const QRect area(280, 180, 40, 40);
    CGDib dib;
    ASSERT_TRUE(dib.GrabScreen(area, QImage::Format_ARGB32, true, &given));
    QImage expected = expectedPattern(area);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            expected.setPixel(QPoint(299 + x, 199 + y) - area.topLeft(), qRgb(0, 255, 0));
    EXPECT_TRUE(samePixels(dib.GetBitmap(), expected));
}

TEST_F(CGDibGrabTest, OneMonitorIsTheWholeScreen)
{
    const CMonitors monitors;
    ASSERT_EQ(monitors.GetCount(), 1);
    EXPECT_EQ(monitors.GetMonitor(0).GetRect(), m_screen);
    EXPECT_EQ(m_screen.topLeft(), QPoint(0, 0));

    // Qt reads the same server: its primary screen agrees in device pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(QRect(screen->geometry().topLeft() * screen->devicePixelRatio(),
                  screen->geometry().size() * screen->devicePixelRatio()),
        m_screen);
}

// Two monitors defined on the one Xvfb screen; removed again whatever happens.
class CGDibTwoMonitorsTest : public CGDibGrabTest
{
protected:
    void SetUp() override
    {
        CGDibGrabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (m_screen.size() != QSize(1920, 1080))
            GTEST_SKIP() << "the monitor layout is made for a 1920x1080 screen";
        ASSERT_TRUE(m_layout.define());
    }

    testsupport::TwoMonitorLayout m_layout;
};

TEST_F(CGDibTwoMonitorsTest, MonitorsComeInServerOrderAndGrabExactly)
{
    const auto listed = platform::x11::monitors();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2u);
    const CMonitors monitors;
    ASSERT_EQ(monitors.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(monitors.GetMonitor(i).GetRect(), (*listed)[std::size_t(i)].geometry);
        EXPECT_EQ(monitors.GetMonitor(i).IsPrimary(), (*listed)[std::size_t(i)].primary);
    }
    const QRect left(0, 0, 960, 1080);
    const QRect right(960, 0, 960, 1080);
    EXPECT_EQ((*listed)[0].name, QStringLiteral("left"));
    EXPECT_EQ(monitors.GetMonitor(0).GetRect(), left);
    EXPECT_EQ(monitors.GetMonitor(1).GetRect(), right);
    EXPECT_EQ(GetVirtualScreenRect(), QRect(0, 0, 1920, 1080));

    for (const QRect& rect : { left, right }) {
        CGDib dib;
        ASSERT_TRUE(dib.GrabScreen(rect));
        EXPECT_TRUE(samePixels(dib.GetBitmap(), expectedPattern(rect)));
    }
}

} // namespace
