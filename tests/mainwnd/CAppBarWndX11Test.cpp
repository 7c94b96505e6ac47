#include "tests/mainwnd/AppBarFixtures.h"

#include "mainwnd/AreaSelectionQuery.h"
#include "platform/x11/DockWindow.h"
#include "platform/x11/WindowHints.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/support/TestEnvironment.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::processEventsUntil;

bool s_overlayOpen = false;

bool overlayOpen()
{
    return s_overlayOpen;
}

using xdotest::moveMouse;
using xdotest::serverPosition;
using xdotest::xdotool;

// Whether `upper` stands above `lower` in the window manager's stacking order.
bool stacksAbove(const QWidget& upper, const QWidget& lower)
{
    const auto order = platform::x11::clientStackingOrder();
    if (!order)
        return false;
    const auto up = std::find(order->begin(), order->end(), quintptr(upper.winId()));
    const auto low = std::find(order->begin(), order->end(), quintptr(lower.winId()));
    return up != order->end() && low != order->end() && up > low;
}

class CAppBarWndX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        if (QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("version") }) != 0)
            GTEST_SKIP() << "needs xdotool";
        if (!platform::x11::clientStackingOrder())
            GTEST_SKIP() << "needs a window manager";
        SetAreaSelectionQuery(overlayOpen);
    }

    void TearDown() override
    {
        SetAreaSelectionQuery(nullptr);
        s_overlayOpen = false;
    }

    // Shown at `rect` with auto-hide on, then visited and left so that it slides away.
    void ShowAndLeave(TestAppBar& bar, const QRect& rect)
    {
        ASSERT_TRUE(bar.CreateAppBar(QStringLiteral("Snapwright"), rect, nullptr));
        bar.SetAutoHide(true);
        bar.ShowAppBar(true, true);
        ASSERT_TRUE(processEventsUntil([&] { return bar.isVisible() && serverPosition(bar) == rect.topLeft(); }));
        moveMouse(rect.center());
        ASSERT_TRUE(processEventsUntil([&] { return bar.Hover(); }));
        moveMouse(QPoint(1500, 900));
        ASSERT_TRUE(processEventsUntil([&] { return bar.HiddenSide() != Floating && !bar.IsSliding(); }));
    }
};

TEST_F(CAppBarWndX11Test, WidgetHidesAtTheNearestEdgeAndComesBackOnHoverAndClick)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect start(work.left() + 300, work.top() + 400, 200, 100); // nearest to the left
    TestAppBar bar;
    ShowAndLeave(bar, start);
    EXPECT_EQ(platform::x11::isDockWindowType(bar.windowHandle()), true);
    EXPECT_EQ(platform::x11::isKeepAbove(bar.windowHandle()), true);

    // Only the frame strip is left on the screen; the window manager does not pull it in.
    const int frame = bar.Metrics().frameX;
    const QPoint hidden(work.left() + frame - start.width(), start.top());
    EXPECT_EQ(bar.HiddenSide(), Left);
    EXPECT_EQ(bar.pos(), hidden);
    EXPECT_TRUE(processEventsUntil([&] { return serverPosition(bar) == hidden; }));

    // Another always-on-top window opened over the strip goes under the widget again.
    QWidget other(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    other.setGeometry(work.left(), work.top() + 300, 500, 400);
    other.show();
    other.activateWindow();
    EXPECT_TRUE(processEventsUntil([&] { return stacksAbove(bar, other); }));

    // Hovering the strip slides it back, flush against the edge it hid at.
    const QRect back(work.left(), start.top(), start.width(), start.height());
    EXPECT_EQ(bar.FloatingRect(), back);
    const QPoint strip(work.left() + frame / 2, start.center().y());
    moveMouse(strip);
    EXPECT_TRUE(processEventsUntil(
        [&] { return bar.HiddenSide() == Floating && !bar.IsSliding() && serverPosition(bar) == back.topLeft(); }));
    EXPECT_EQ(bar.geometry(), back);

    // Away again, then a click on the strip brings it back.
    moveMouse(QPoint(1500, 900));
    ASSERT_TRUE(processEventsUntil([&] { return bar.HiddenSide() == Left && !bar.IsSliding(); }));
    xdotool({ QStringLiteral("mousemove"), QString::number(strip.x()), QString::number(strip.y()),
        QStringLiteral("click"), QStringLiteral("1") });
    EXPECT_TRUE(processEventsUntil([&] { return bar.HiddenSide() == Floating && bar.geometry() == back; }));
    moveMouse(QPoint(1500, 900));
}

TEST_F(CAppBarWndX11Test, WidgetNeverMovesOrRisesWhileTheSelectionOverlayIsOpen)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect start(work.left() + 300, work.top() + 400, 200, 100);
    TestAppBar bar;
    ShowAndLeave(bar, start);
    const QRect hidden = bar.geometry();

    // A stand-in for the overlay: a topmost window over the strip. One pixel short of
    // the whole screen, or the window manager would stack it as a full-screen window
    // above every dock whatever the widget asks.
    QWidget overlay(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    overlay.setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(0, 0, -1, -1));
    s_overlayOpen = true;
    overlay.show();
    ASSERT_TRUE(processEventsUntil([&] { return stacksAbove(overlay, bar); }));

    // The cursor on the strip would bring it back, and the keep-on-top timer would
    // raise it, both within a second; neither may happen.
    moveMouse(QPoint(work.left() + 1, start.center().y()));
    const bool changed
        = processEventsUntil([&] { return bar.geometry() != hidden || bar.IsSliding() || !stacksAbove(overlay, bar); },
            std::chrono::milliseconds(1500));
    EXPECT_FALSE(changed);
    EXPECT_EQ(serverPosition(bar), hidden.topLeft());

    // Once it closes, the cursor on the strip brings the widget back.
    s_overlayOpen = false;
    overlay.hide();
    EXPECT_TRUE(
        processEventsUntil([&] { return bar.HiddenSide() == Floating && bar.geometry() == bar.FloatingRect(); }));
    EXPECT_EQ(bar.pos(), QPoint(work.left(), start.top()));
    moveMouse(QPoint(1500, 900));
}

} // namespace
