// Area, window and delayed captures from the hot key to the file, and the widget out of
// the picture, under Xvfb with openbox: pointer and keys through XTEST, the screen a
// known pattern, and what is on the screen asked of the X server.
#include "app/config/CaptureOptionIds.h"
#include "capture/selection/CCountdownWnd.h"
#include "capture/selection/CGettingAreaWnd.h"
#include "platform/x11/RootGrab.h"
#include "tests/capture/PatternImages.h"
#include "tests/capture/RootPattern.h"
#include "tests/mainwnd/CaptureRoadX11Fixtures.h"
#include "tests/mainwnd/XWindowState.h"
#include "tests/mainwnd/XdoTool.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XKeyInput.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using mainwndtest::CSwMainWndCaptureX11Test;
using mainwndtest::TestMainWnd;
using testsupport::processEventsUntil;
using testsupport::xdotool;
using xdotest::moveMouse;
using x11test::serverWindow;
using x11test::ServerWindow;

// Where the pointer waits while a capture starts: the overlay opens its panel there.
const QPoint kParked(1900, 1060);

// A press at `from`, a move through the middle and a release at `to`.
bool drag(QPoint from, QPoint to)
{
    const QPoint middle = (from + to) / 2;
    return xdotool({ QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
        QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"), QString::number(middle.x()),
        QString::number(middle.y()), QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()),
        QStringLiteral("mouseup"), QStringLiteral("1") });
}

// Waits until the overlay's selection (normalised) is `rect`.
bool waitForTracker(CGettingAreaWnd& overlay, const QRect& rect)
{
    return processEventsUntil([&] {
        const CGrabTrackerObj* tracker = overlay.Selection().Tracker();
        return tracker && tracker->GetRect().toQRect() == rect;
    }, CSwMainWndCaptureX11Test::kCaptureTime);
}

// A picture no other window shows: every pixel of a 256 x 256 block differs.
QImage windowPattern(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x80 | ((x * 3 + y * 5) & 0x7F)));
    return image;
}

// A program's ordinary window, framed by the window manager, showing windowPattern.
class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(const QSize& size)
        : m_picture(windowPattern(size))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(size);
        setWindowTitle(QStringLiteral("Pattern"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_picture);
    }

private:
    QImage m_picture;
};

TEST_F(CSwMainWndCaptureX11Test, CtrlPauseAndADragSaveExactlyTheScreenUnderTheRectangle)
{
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    moveMouse(kParked);
    TestMainWnd& window = createCaptureWindow();

    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+Pause") }));
    CGettingAreaWnd* overlay = waitForOverlay();
    ASSERT_NE(overlay, nullptr) << "the area command opens the overlay";
    // The selection runs from the press to the release point, which lies just outside
    // it: 301 x 151, odd both ways. The even-size rule shapes a grab of the live screen
    // only; an area capture keeps the part cut from the frozen screen as drawn.
    const QRect dragged(101, 201, 301, 151);
    ASSERT_TRUE(drag(dragged.topLeft(), QPoint(402, 352)));
    ASSERT_TRUE(waitForTracker(*overlay, dragged));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));

    const QImage saved = waitForCapture(window, expectedPath());
    ASSERT_FALSE(saved.isNull()) << "a readable image file";
    EXPECT_EQ(saved.size(), dragged.size());
    EXPECT_TRUE(testsupport::samePixels(saved, testsupport::expectedPattern(dragged)));
    EXPECT_EQ(m_details.history, QStringList { expectedPath() });
    EXPECT_TRUE(processEventsUntil([] { return notified(QStringLiteral("The capturing has been finished")); }));
    window.UnregisterHotKeys();
}

TEST_F(CSwMainWndCaptureX11Test, ShiftPauseAndAClickSaveTheWindowPartUnderTheMouse)
{
    PatternWindow target(QSize(360, 240));
    target.move(700, 300);
    target.show();
    std::optional<ServerWindow> placed;
    // Framed, mapped and painted: its client area shows the pattern on the screen.
    ASSERT_TRUE(processEventsUntil([&] {
        placed = serverWindow(target.winId());
        if (!placed || !placed->viewable || placed->frame == placed->client)
            return false;
        const QImage shown = platform::x11::grabRoot(placed->client).image;
        return !shown.isNull() && testsupport::samePixels(shown, windowPattern(target.size()));
    }, kCaptureTime));
    const QRect client = placed->client;
    const QRect frame = placed->frame;
    ASSERT_LT(frame.top(), client.top()) << "the window manager gives the window a title bar";
    TestMainWnd& window = createCaptureWindow();

    // Over the client area the client area is picked; over the title bar, the whole
    // window with the window manager's frame.
    const struct
    {
        const char* where;
        QPoint at;
        QRect picked;
    } cases[] = {
        { "client area", client.center(), client },
        { "title bar", QPoint(client.center().x(), (frame.top() + client.top()) / 2), frame },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        window.results.clear();
        moveMouse(kParked);
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("shift+Pause") }));
        CGettingAreaWnd* overlay = waitForOverlay();
        ASSERT_NE(overlay, nullptr) << "the window command opens the overlay";
        moveMouse(c.at);
        const capture::AreaSelection& selection = overlay->Selection();
        ASSERT_TRUE(processEventsUntil([&] {
            return (selection.ClientHighlight().toQRect() == c.picked)
                != (selection.WindowHighlight().toQRect() == c.picked);
        }, kCaptureTime)) << "the part under the mouse is highlighted; client "
            << ::testing::PrintToString(selection.ClientHighlight().toQRect()) << ", window "
            << ::testing::PrintToString(selection.WindowHighlight().toQRect());
        ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
        ASSERT_TRUE(waitForTracker(*overlay, c.picked));
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));

        const QImage saved = waitForCapture(window, expectedPath());
        ASSERT_FALSE(saved.isNull()) << "a readable image file";
        EXPECT_EQ(saved.size(), c.picked.size());
        EXPECT_TRUE(testsupport::samePixels(
            saved.copy(QRect(client.topLeft() - c.picked.topLeft(), client.size())), windowPattern(client.size())))
            << "the window's own pixels, at their place";
        ASSERT_TRUE(QFile::remove(expectedPath()));
        waitUntilOverlayGone();
    }
    window.UnregisterHotKeys();
}

// With "Hide When Capturing" the widget leaves the screen before the grab and comes back
// where it was; without it, it stays and is in the picture.
class WidgetDuringCaptureX11Test : public CSwMainWndCaptureX11Test, public ::testing::WithParamInterface<bool>
{ };

TEST_P(WidgetDuringCaptureX11Test, LeavesTheScreenForTheGrabOnlyWhenToldAndComesBackWhereItWas)
{
    const bool hideWhenCapturing = GetParam();
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    moveMouse(kParked);
    ASSERT_TRUE(m_capture.SetBool(OPT_HIDE_WHEN_CAPTURING, hideWhenCapturing));
    ASSERT_TRUE(m_capture.SetBool(OPT_AUTOHIDE_WIDGET, false)); // it would slide away from the mouse
    TestMainWnd& window = createCaptureWindow();
    window.ShowWidget(true);
    std::optional<ServerWindow> before;
    ASSERT_TRUE(processEventsUntil([&] {
        before = serverWindow(window.winId());
        return before && before->viewable;
    }, kCaptureTime));
    x11test::MapWatch watch(window.winId());
    ASSERT_TRUE(watch.isOpen());

    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Pause") }));
    const QImage saved = waitForCapture(window, expectedPath());
    ASSERT_FALSE(saved.isNull()) << "a readable image file";
    ASSERT_TRUE(QRect(QPoint(0, 0), saved.size()).contains(before->frame));
    const QImage underWidget = saved.copy(before->frame);

    std::optional<ServerWindow> after;
    EXPECT_TRUE(processEventsUntil([&] {
        after = serverWindow(window.winId());
        return after && after->viewable;
    }, kCaptureTime)) << "the widget is on the screen after the capture";
    EXPECT_EQ(after->frame, before->frame) << "at its place";
    QGuiApplication::sync(); // every map and unmap asked for has been made
    if (hideWhenCapturing) {
        EXPECT_EQ(watch.changes(), (std::vector<bool> { false, true })) << "unmapped once, mapped again";
        EXPECT_TRUE(testsupport::samePixels(underWidget, testsupport::expectedPattern(before->frame)))
            << "the grab shows the screen behind the widget";
    } else {
        EXPECT_TRUE(watch.changes().empty()) << "never unmapped";
        EXPECT_FALSE(testsupport::samePixels(underWidget, testsupport::expectedPattern(before->frame)))
            << "the widget is in the picture";
    }
    window.UnregisterHotKeys();
}

INSTANTIATE_TEST_SUITE_P(HideWhenCapturing, WidgetDuringCaptureX11Test, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

TEST_F(CSwMainWndCaptureX11Test, DelayCountsDownFromItsSecondsThenSavesTheScreenWithoutTheCountdown)
{
    testsupport::RootPattern pattern;
    ASSERT_TRUE(pattern.paint());
    moveMouse(kParked);
    constexpr int kSeconds = 3;
    ASSERT_TRUE(m_capture.SetBool(OPT_SHOW_COUNTDOWN, true));
    ASSERT_TRUE(m_capture.SetInt(OPT_COUNTDOWN_SECONDS, kSeconds));
    TestMainWnd& window = createCaptureWindow();

    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Pause") }));
    std::vector<int> shown; // the seconds it showed, as they changed
    quintptr countdownWindow = 0;
    std::optional<ServerWindow> onScreen;
    bool writtenEarly = false;
    ASSERT_TRUE(processEventsUntil([&] {
        const CCountdownWnd* countdown = CCountdownWnd::Instance();
        if (!countdown)
            return false;
        if (shown.empty() || shown.back() != countdown->GetSeconds())
            shown.push_back(countdown->GetSeconds());
        countdownWindow = countdown->winId();
        onScreen = serverWindow(countdownWindow);
        writtenEarly = writtenEarly || !QDir(m_folder).isEmpty();
        return onScreen && onScreen->viewable;
    }, kCaptureTime)) << "the countdown window is on the screen";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), kSeconds);

    ASSERT_TRUE(processEventsUntil([&] {
        const CCountdownWnd* countdown = CCountdownWnd::Instance();
        if (!countdown)
            return true;
        if (shown.back() != countdown->GetSeconds())
            shown.push_back(countdown->GetSeconds());
        writtenEarly = writtenEarly || !QDir(m_folder).isEmpty();
        return false;
    }, kCaptureTime + std::chrono::seconds(kSeconds)));
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()) && shown.back() >= 1)
        << "it counts down and ends after showing 1";
    EXPECT_FALSE(writtenEarly) << "nothing is captured before the countdown ends";
    EXPECT_TRUE(processEventsUntil([&] {
        const std::optional<ServerWindow> gone = serverWindow(countdownWindow);
        return !gone || !gone->viewable;
    }, kCaptureTime)) << "the countdown window leaves the screen";

    const QImage saved = waitForCapture(window, expectedPath());
    ASSERT_FALSE(saved.isNull()) << "a readable image file";
    ASSERT_TRUE(QRect(QPoint(0, 0), saved.size()).contains(onScreen->client));
    EXPECT_TRUE(testsupport::samePixels(saved.copy(onScreen->client), testsupport::expectedPattern(onScreen->client)))
        << "the countdown is not in the picture";
    EXPECT_EQ(m_details.history, QStringList { expectedPath() });
    window.UnregisterHotKeys();
}

} // namespace
