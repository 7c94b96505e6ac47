#include "app/WindowHelpers.h"
#include "platform/x11/WindowHints.h"

#include "tests/support/TestEnvironment.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

class WindowHintsTest : public testsupport::X11Test
{
};

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

QByteArray xprop(const QStringList& arguments)
{
    return run(QStringLiteral("xprop"), arguments);
}

// Whether an EWMH window manager runs on the display: the root names a check window,
// and that window still exists (a window manager that died leaves the root's property).
bool hasWindowManager()
{
    const QByteArray root = xprop({ QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") });
    const qsizetype at = root.indexOf("window id # ");
    if (at < 0)
        return false;
    const QString id = QString::fromLatin1(root.mid(at + 12).trimmed());
    return xprop({ QStringLiteral("-id"), id, QStringLiteral("_NET_SUPPORTING_WM_CHECK") }).contains("window id");
}

std::optional<bool> skipState(QWidget& widget)
{
    return platform::x11::isSkipTaskbar(widget.windowHandle());
}

// Whether the window manager holds `window` in a frame of its own, and which one.
struct Framing
{
    QByteArray parent; // the frame, or the root window while no window manager holds it
    QByteArray root;
    [[nodiscard]] bool framed() const { return !parent.isEmpty() && parent != root; }
};

Framing framingOf(const QWidget& window)
{
    const QByteArray tree = run(QStringLiteral("xwininfo"),
        { QStringLiteral("-children"), QStringLiteral("-id"), QString::number(window.winId()) });
    const auto idAfter = [&tree](const QByteArray& label) {
        const qsizetype at = tree.indexOf(label);
        return at < 0 ? QByteArray() : tree.mid(at + label.size()).split(' ').value(0);
    };
    return { idAfter("Parent window id: "), idAfter("Root window id: ") };
}

} // namespace

TEST_F(WindowHintsTest, ChoiceMadeBeforeShowingIsWrittenAndKept)
{
    // A window manager drops the state of a window it stops managing and reads it anew
    // when it manages the window again, each in its own time: the state right after a
    // show may still be the one it is about to drop. So each check first waits until
    // the window manager is done with the show or hide: it has framed the window anew
    // (a frame other than the last one) or given it back to the root window.
    const bool managed = hasWindowManager();
    constexpr std::chrono::seconds kDeadline { 30 };
    QWidget window;
    window.resize(120, 80);
    QByteArray lastFrame;
    const auto shownWith = [&](bool skip) {
        const bool settled = testsupport::processEventsUntil([&] {
            if (!window.windowHandle()->isExposed())
                return false;
            if (managed) {
                const Framing framing = framingOf(window);
                if (!framing.framed() || framing.parent == lastFrame)
                    return false;
            }
            return skipState(window) == std::optional<bool>(skip);
        }, kDeadline);
        lastFrame = framingOf(window).parent;
        return settled;
    };
    const auto hiddenWith = [&](bool skip) {
        return testsupport::processEventsUntil([&] {
            return (!managed || !framingOf(window).framed()) && skipState(window) == std::optional<bool>(skip);
        }, kDeadline);
    };

    ShowInTaskbar(&window, true);
    window.show();
    EXPECT_TRUE(shownWith(true));

    // Window managers drop the state of a hidden window; the choice comes back on show.
    window.hide();
    window.show();
    EXPECT_TRUE(shownWith(true));

    window.hide();
    ShowInTaskbar(&window, false);
    EXPECT_TRUE(hiddenWith(false));
    window.show();
    EXPECT_TRUE(shownWith(false));
}

TEST_F(WindowHintsTest, MappedWindowAsksTheWindowManager)
{
    if (!hasWindowManager())
        GTEST_SKIP() << "needs a window manager";
    QWidget window;
    window.resize(120, 80);
    window.show();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.windowHandle()->isExposed(); }));
    ShowInTaskbar(&window, true);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return skipState(window) == std::optional<bool>(true); }));
    ShowInTaskbar(&window, false);
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return skipState(window) == std::optional<bool>(false); }));
}

TEST_F(WindowHintsTest, ForceForegroundActivatesAnotherWindow)
{
    QWidget first;
    QWidget second;
    first.setGeometry(10, 10, 100, 100);
    second.setGeometry(200, 10, 100, 100);
    first.show();
    second.show();
    ASSERT_TRUE(testsupport::processEventsUntil(
        [&] { return first.windowHandle()->isExposed() && second.windowHandle()->isExposed(); }));

    ASSERT_TRUE(ForceForegroundWindow(&second));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return second.isActiveWindow(); }));
    ASSERT_TRUE(ForceForegroundWindow(&first));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return first.isActiveWindow(); }));
    EXPECT_TRUE(ForceForegroundWindow(&first)); // already active

    if (!hasWindowManager())
        return; // minimising needs a window manager
    first.showMinimized();
    ASSERT_TRUE(
        testsupport::processEventsUntil([&] { return first.isMinimized() && !first.windowHandle()->isExposed(); }));
    ASSERT_TRUE(ForceForegroundWindow(&first));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return first.isActiveWindow() && !first.isMinimized(); }));
}

TEST_F(WindowHintsTest, WorkAreaOfTheNearestOfTwoMonitors)
{
    const auto xrandr
        = [](const QStringList& arguments) { return QProcess::execute(QStringLiteral("xrandr"), arguments) == 0; };
    ASSERT_TRUE(xrandr({ QStringLiteral("--setmonitor"), QStringLiteral("swleft"),
        QStringLiteral("960/254x1080/286+0+0"), QStringLiteral("screen") }));
    ASSERT_TRUE(xrandr({ QStringLiteral("--setmonitor"), QStringLiteral("swright"),
        QStringLiteral("960/254x1080/286+960+0"), QStringLiteral("none") }));
    const bool split = testsupport::processEventsUntil([] { return QGuiApplication::screens().size() == 2; });
    if (split) {
        const QRect left = QGuiApplication::screens().at(0)->availableGeometry();
        const QRect right = QGuiApplication::screens().at(1)->availableGeometry();
        EXPECT_EQ(MonitorWorkAreaAt(QPoint(100, 500)), left.left() == 0 ? left : right);
        EXPECT_EQ(MonitorWorkAreaAt(QPoint(1500, 500)), left.left() == 0 ? right : left);
        EXPECT_EQ(MonitorWorkAreaAt(QPoint(5000, 500)).left(), 960); // nearest: the right one
        EXPECT_EQ(MonitorWorkAreaAt(QPoint(-5000, 500)).left(), 0);
    }
    xrandr({ QStringLiteral("--delmonitor"), QStringLiteral("swleft") });
    xrandr({ QStringLiteral("--delmonitor"), QStringLiteral("swright") });
    testsupport::processEventsUntil([] { return QGuiApplication::screens().size() == 1; });
    EXPECT_TRUE(split) << "the two monitors never reached Qt";
}
