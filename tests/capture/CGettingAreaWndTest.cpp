#include "capture/selection/CGettingAreaWnd.h"

#include "app/RegisteredMessages.h"
#include "app/config/CaptureOptionIds.h"
#include "app/settings/CBoolProp.h"
#include "app/settings/CPropsProvider.h"
#include "app/settings/CRectProp.h"
#include "capture/CMonitors.h"
#include "capture/image/CGDib.h"
#include "capture/selection/SelectionOwner.h"
#include "mainwnd/AreaSelectionQuery.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/RootGrab.h"
#include "tests/capture/PatternImages.h"
#include "tests/capture/RootPattern.h"
#include "tests/capture/SelectionFakes.h"
#include "tests/mainwnd/XWindowState.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TwoMonitorLayout.h"
#include "tests/support/XKeyInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using capture::TrackRect;
using testsupport::RootPattern;
using testsupport::xdotool;

// The two options the overlay reads and writes.
class SelectionSettings : public CPropsProvider
{
public:
    explicit SelectionSettings(bool captureCursor)
    {
        AddProp(new CBoolProp(this, QStringLiteral("Capture Cursor"), OPT_CAPTURE_CURSOR, captureCursor));
        AddProp(new CRectProp(this, QStringLiteral("Recent Rect"), OPT_RECENT_RECT, {}));
    }
};

// Stands in for the main window: records the result messages and keeps the pending image.
class SelectionTestOwner : public testsupport::MessageRecorder, public capture::SelectionOwner
{
public:
    void SetPendingImage(std::unique_ptr<Common::CGDib> image) override
    {
        m_pending = std::move(image);
        ++m_pendingStores;
    }
    CPropsProvider* GetCaptureSettings() override { return &m_settings; }

    [[nodiscard]] bool HasResult() const { return count(WM_AREA_SELECTED) + count(WM_AREA_CANCELLED) > 0; }
    // The rectangle a result message points at.
    [[nodiscard]] TrackRect ResultRect() const
    {
        for (const Received& message : m_received)
            if (message.id == WM_AREA_SELECTED || message.id == WM_AREA_CANCELLED)
                return *reinterpret_cast<const TrackRect*>(message.lParam);
        return {};
    }

    SelectionSettings m_settings { false };
    std::unique_ptr<Common::CGDib> m_pending;
    int m_pendingStores = 0;
};

// The frozen screen dimmed by grey (164, 164, 164) at alpha 128, give or take rounding.
bool LooksDimmed(QRgb actual, QRgb original)
{
    auto near = [](int a, int original) { return std::abs(a - (164 * 128 + original * 127) / 255) <= 2; };
    return near(qRed(actual), qRed(original)) && near(qGreen(actual), qGreen(original))
        && near(qBlue(actual), qBlue(original));
}

QRgb ScreenPixel(QPoint at)
{
    const auto grabbed = platform::x11::grabRoot(QRect(at, QSize(1, 1)));
    return grabbed.image.isNull() ? 0 : grabbed.image.pixel(0, 0);
}

// The overlay windows of this process, open or hidden.
QList<CGettingAreaWnd*> Overlays()
{
    QList<CGettingAreaWnd*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* overlay = qobject_cast<CGettingAreaWnd*>(widget))
            found << overlay;
    return found;
}

// The overlay under Xvfb on the known root pattern, driven through XTEST like a user.
// The pointer starts in the bottom-right corner, away from every selection.
class CGettingAreaWndTest : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_pattern.paint());
        ASSERT_TRUE(xdotool({ "mousemove", "1900", "1060" }));
    }
    void TearDown() override
    {
        EndAreaSelection();
        // The hidden overlay is kept for the next test, and Qt drops the focus of a hidden
        // window only a moment later: until then the next Open would take it as focused.
        testsupport::processEventsUntil([] {
            const QWindow* focus = QGuiApplication::focusWindow();
            return !CGettingAreaWnd::Instance() && (!focus || focus->isVisible());
        });
    }

    // Opens the overlay and waits until it is on the screen with the keyboard focus.
    CGettingAreaWnd* Open(int mode, const std::optional<QRect>& initial = {})
    {
        EXPECT_TRUE(StartAreaSelection(&m_owner, mode, initial));
        CGettingAreaWnd* overlay = CGettingAreaWnd::Instance();
        EXPECT_NE(overlay, nullptr);
        if (!overlay)
            return nullptr;
        EXPECT_TRUE(testsupport::processEventsUntil([overlay] {
            return overlay->windowHandle() && overlay->windowHandle()->isExposed()
                && QGuiApplication::focusWindow() == overlay->windowHandle();
        }));
        return overlay;
    }
    bool WaitForResult()
    {
        return testsupport::processEventsUntil([this] { return m_owner.HasResult() && !CGettingAreaWnd::Instance(); });
    }
    // Waits until the overlay's tracker holds `rect` (normalised).
    static ::testing::AssertionResult WaitForTracker(CGettingAreaWnd* overlay, const TrackRect& rect)
    {
        const CGrabTrackerObj* tracker = nullptr;
        if (testsupport::processEventsUntil([&] {
                tracker = overlay->Selection().Tracker();
                return tracker && tracker->GetRect().normalized() == rect;
            }))
            return ::testing::AssertionSuccess();
        if (!tracker)
            return ::testing::AssertionFailure() << "no tracker";
        return ::testing::AssertionFailure() << "the tracker is " << ::testing::PrintToString(tracker->GetRect());
    }
    static bool Drag(QPoint from, QPoint to)
    {
        const QPoint middle = (from + to) / 2;
        return xdotool({ "mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
            "mousemove", QString::number(middle.x()), QString::number(middle.y()), "mousemove",
            QString::number(to.x()), QString::number(to.y()), "mouseup", "1" });
    }
    // Draws `rect` by dragging from its bottom-right corner to its top-left one, checks
    // what the overlay shows, applies with Enter and checks what it hands over.
    void SelectAndCheck(const TrackRect& rect)
    {
        CGettingAreaWnd* overlay = Open(0);
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(Drag({ rect.right, rect.bottom }, { rect.left, rect.top }));
        ASSERT_TRUE(WaitForTracker(overlay, rect));

        // On the screen the selection shows the frozen pixels, with the red border on
        // its outermost ones, and everything outside shows them dimmed.
        const int y = rect.top + rect.height() / 4;
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            return ScreenPixel({ rect.left + 1, y }) == RootPattern::patternPixel(rect.left + 1, y);
        }));
        EXPECT_EQ(ScreenPixel({ rect.left, y }), qRgb(255, 0, 0));
        EXPECT_EQ(ScreenPixel({ rect.right - 1, y }), qRgb(255, 0, 0));
        EXPECT_EQ(ScreenPixel({ rect.right - 2, y }), RootPattern::patternPixel(rect.right - 2, y));
        EXPECT_TRUE(LooksDimmed(ScreenPixel({ rect.left - 1, y }), RootPattern::patternPixel(rect.left - 1, y)));
        EXPECT_TRUE(LooksDimmed(ScreenPixel({ rect.right, y }), RootPattern::patternPixel(rect.right, y)));

        ASSERT_TRUE(xdotool({ "key", "Return" }));
        ASSERT_TRUE(WaitForResult());
        EXPECT_EQ(m_owner.count(WM_AREA_SELECTED), 1);
        EXPECT_EQ(m_owner.ResultRect(), rect);
        ASSERT_NE(m_owner.m_pending, nullptr);
        EXPECT_TRUE(testsupport::samePixels(m_owner.m_pending->GetBitmap(), testsupport::expectedPattern(rect.toQRect())));
        EXPECT_EQ(m_owner.m_settings.GetRect(OPT_RECENT_RECT, {}),
            (RectValue { rect.left, rect.top, rect.right, rect.bottom }));
    }

    RootPattern m_pattern;
    SelectionTestOwner m_owner;
};

TEST_F(CGettingAreaWndTest, DragSelectsExactlyThePixelsShownUndimmed)
{
    // Odd corners, so that a scaled display cannot round them away.
    SelectAndCheck({ 101, 201, 401, 351 });
}

// The program prepares the overlay at its first idle moment: nothing may show then, and
// the first selection afterwards runs on the prepared window as any other does.
TEST_F(CGettingAreaWndTest, PreparedOverlayStaysUnmappedAndServesTheFirstSelection)
{
    // As in a program that has not opened a selection yet.
    qDeleteAll(Overlays());
    PrepareAreaSelection();
    const QList<CGettingAreaWnd*> prepared = Overlays();
    ASSERT_EQ(prepared.size(), 1);
    CGettingAreaWnd* overlay = prepared.front();
    ASSERT_TRUE(overlay->testAttribute(Qt::WA_WState_Created));
    QCoreApplication::processEvents();
    const std::optional<x11test::ServerWindow> window = x11test::serverWindow(overlay->winId());
    ASSERT_TRUE(window.has_value()); // the native window exists, and X has not mapped it
    EXPECT_FALSE(window->viewable);
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
    EXPECT_EQ(CGettingAreaWnd::Instance(), nullptr);

    SelectAndCheck({ 101, 201, 401, 351 });
    EXPECT_EQ(Overlays(), prepared);
}

TEST_F(CGettingAreaWndTest, HandleDragsResizeAndArrowKeysDoNotNudge)
{
    CGettingAreaWnd* overlay = Open(0, QRect(100, 100, 200, 150)); // (100, 100, 300, 250)
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(Drag({ 300, 175 }, { 351, 180 })); // right edge: only x counts
    ASSERT_TRUE(WaitForTracker(overlay, { 100, 100, 351, 250 }));
    ASSERT_TRUE(Drag({ 100, 250 }, { 61, 301 })); // bottom-left corner
    ASSERT_TRUE(WaitForTracker(overlay, { 61, 100, 351, 301 }));
    ASSERT_TRUE(Drag({ 200, 200 }, { 210, 190 })); // the whole rectangle
    ASSERT_TRUE(WaitForTracker(overlay, { 71, 90, 361, 291 }));

    // Arrow keys, alone or with Shift or Ctrl, leave the rectangle where it is; Enter
    // comes last and is handled last.
    ASSERT_TRUE(xdotool({ "key", "Right", "Down", "shift+Left", "ctrl+Up", "Return" }));
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(m_owner.ResultRect(), (TrackRect { 71, 90, 361, 291 }));
}

TEST_F(CGettingAreaWndTest, DoubleClickInsideTheRectangleApplies)
{
    ASSERT_NE(Open(0, QRect(100, 100, 200, 150)), nullptr);
    ASSERT_TRUE(xdotool({ "mousemove", "150", "150", "click", "--repeat", "2", "--delay", "50", "1" }));
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(m_owner.count(WM_AREA_SELECTED), 1);
    EXPECT_EQ(m_owner.ResultRect(), (TrackRect { 100, 100, 300, 250 }));
}

TEST_F(CGettingAreaWndTest, EscCancelsWithoutAPendingImage)
{
    ASSERT_NE(Open(0), nullptr);
    ASSERT_TRUE(xdotool({ "key", "Escape" }));
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(m_owner.count(WM_AREA_CANCELLED), 1);
    EXPECT_EQ(m_owner.count(WM_AREA_SELECTED), 0);
    EXPECT_EQ(m_owner.m_pendingStores, 0);
    EXPECT_TRUE(m_owner.ResultRect().isEmpty());
}

// The capture widget must not slide or rise over an open overlay: it asks this query.
TEST_F(CGettingAreaWndTest, OverlayIsReportedOpenToTheWidgetUntilItCloses)
{
    EXPECT_FALSE(IsAreaSelectionActive());
    ASSERT_NE(Open(0), nullptr);
    EXPECT_TRUE(IsAreaSelectionActive());
    ASSERT_TRUE(xdotool({ "key", "Escape" }));
    ASSERT_TRUE(WaitForResult());
    EXPECT_FALSE(IsAreaSelectionActive());
}

TEST_F(CGettingAreaWndTest, EmptySelectionKeepsTheOverlayOpen)
{
    CGettingAreaWnd* overlay = Open(0);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(xdotool({ "mousemove", "300", "300", "click", "1" }));
    ASSERT_TRUE(WaitForTracker(overlay, { 300, 300, 300, 300 }));
    // Enter goes first and is handled first: the cancel that follows is the only result.
    ASSERT_TRUE(xdotool({ "key", "Return", "Escape" }));
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(m_owner.count(WM_AREA_SELECTED), 0);
    EXPECT_EQ(m_owner.count(WM_AREA_CANCELLED), 1);
}

TEST_F(CGettingAreaWndTest, EscWorksWhileAnotherProgramHasTheFocus)
{
    ASSERT_NE(Open(0), nullptr);
    testsupport::FocusedClient other;
    ASSERT_TRUE(other.isOpen());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return other.hasFocus(); }));
    ASSERT_TRUE(xdotool({ "key", "Escape" }));
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(m_owner.count(WM_AREA_CANCELLED), 1);
}

TEST_F(CGettingAreaWndTest, OnlyEscFromTheKeyboardHookCancels)
{
    CGettingAreaWnd* overlay = Open(0);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(platform::postMessage(overlay->handle(), WM_KEYBOARD_HOOK_EVENT, 0x41, 0x1E0000));
    ASSERT_TRUE(platform::postMessage(overlay->handle(), WM_KEYBOARD_HOOK_EVENT, platform::VK_ESCAPE, 0x10080));
    ASSERT_TRUE(WaitForResult());
    EXPECT_EQ(m_owner.count(WM_AREA_CANCELLED), 1);
}

TEST_F(CGettingAreaWndTest, SecondStartWhileOpenChangesNothing)
{
    CGettingAreaWnd* overlay = Open(0, QRect(10, 10, 50, 50));
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(StartAreaSelection(&m_owner, 1, QRect(500, 500, 20, 20)));
    EXPECT_EQ(CGettingAreaWnd::Instance(), overlay);
    EXPECT_EQ(overlay->Selection().Mode(), capture::SelectionMode::Rectangle);
    EXPECT_EQ(overlay->Selection().Tracker()->GetRect(), (TrackRect { 10, 10, 60, 60 }));
}

TEST_F(CGettingAreaWndTest, PendingImageHoldsTheCursorAsItWasWhenTheOverlayOpened)
{
    m_owner.m_settings.SetBool(OPT_CAPTURE_CURSOR, 1);
    ASSERT_TRUE(m_pattern.placeCursor({ 200, 220 }));
    const QRect area(150, 150, 200, 200);
    ASSERT_NE(Open(0, area), nullptr);
    ASSERT_TRUE(xdotool({ "key", "Return" }));
    ASSERT_TRUE(WaitForResult());
    ASSERT_NE(m_owner.m_pending, nullptr);
    EXPECT_TRUE(testsupport::samePixels(m_owner.m_pending->GetBitmap(),
        testsupport::expectedWithCursor(area, QPoint(200, 220) - RootPattern::kCursorHotSpot)));
}

// A window of this program, placed and decorated by the window manager.
class PickedWindow
{
public:
    PickedWindow()
    {
        m_widget.setWindowTitle(QStringLiteral("Picked"));
        m_widget.setGeometry(300, 200, 300, 200);
        m_widget.show();
    }
    // Waits until the window manager framed it, then reads both rectangles from X.
    bool Measure(QRect& client, QRect& frame)
    {
        return testsupport::processEventsUntil([&] {
            return m_widget.windowHandle()->isExposed() && Read(client, frame);
        });
    }

private:
    static QByteArray Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(10000) ? process.readAllStandardOutput() : QByteArray();
    }

    bool Read(QRect& client, QRect& frame)
    {
        const QString id = QString::number(m_widget.winId());
        QMap<QString, int> values;
        for (const QByteArray& line : Run(QStringLiteral("xwininfo"), { "-id", id }).split('\n')) {
            const QList<QByteArray> pair = line.trimmed().split(':');
            if (pair.size() == 2)
                values[QString::fromLatin1(pair[0])] = pair[1].trimmed().toInt();
        }
        client = QRect(values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
            values["Height"]);
        // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
        const QList<QByteArray> sides
            = Run(QStringLiteral("xprop"), { "-id", id, "_NET_FRAME_EXTENTS" }).split('=').value(1).split(',');
        if (sides.size() != 4 || client.isEmpty())
            return false;
        frame = client.adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
            sides[3].trimmed().toInt());
        return true;
    }

    QWidget m_widget;
};

TEST_F(CGettingAreaWndTest, WindowModePicksTheClientAreaOrTheFrame)
{
    PickedWindow window;
    QRect client;
    QRect frame;
    ASSERT_TRUE(window.Measure(client, frame));
    ASSERT_LT(frame.top(), client.top()) << "the window manager gave it a title bar";

    struct Case
    {
        const char* name;
        QPoint point;
        QRect expected;
    };
    const Case cases[] = {
        { "client area", client.center(), client },
        { "title bar", { client.center().x(), (frame.top() + client.top()) / 2 }, frame },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_owner.m_received.clear();
        CGettingAreaWnd* overlay = Open(1);
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(xdotool({ "mousemove", QString::number(c.point.x()), QString::number(c.point.y()) }));
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            return overlay->Selection().ClientHighlight().toQRect() == c.expected
                || overlay->Selection().WindowHighlight().toQRect() == c.expected;
        }));
        ASSERT_TRUE(xdotool({ "click", "1" }));
        ASSERT_TRUE(WaitForTracker(overlay, TrackRect::fromQRect(c.expected)));
        ASSERT_TRUE(xdotool({ "key", "Return" }));
        ASSERT_TRUE(WaitForResult());
        EXPECT_EQ(m_owner.ResultRect().toQRect(), c.expected);
        EXPECT_TRUE(m_owner.m_settings.GetRect(OPT_RECENT_RECT, {}) == RectValue {})
            << "window mode does not store the recent rectangle";
    }
}

class CGettingAreaWndTwoMonitorsTest : public CGettingAreaWndTest
{
protected:
    void SetUp() override
    {
        CGettingAreaWndTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (GetVirtualScreenRect() != QRect(0, 0, 1920, 1080))
            GTEST_SKIP() << "the monitor layout is made for a 1920x1080 screen";
        ASSERT_TRUE(m_layout.define());
        ASSERT_TRUE(testsupport::processEventsUntil([] { return QGuiApplication::screens().size() == 2; }));
    }

    testsupport::TwoMonitorLayout m_layout;
};

TEST_F(CGettingAreaWndTwoMonitorsTest, SelectionAcrossTheMonitorsIsExact)
{
    SelectAndCheck({ 901, 301, 1101, 451 });
}

TEST_F(CGettingAreaWndTwoMonitorsTest, SelectionOnTheRightMonitorIsExact)
{
    SelectAndCheck({ 1501, 901, 1899, 1061 });
}

} // namespace
