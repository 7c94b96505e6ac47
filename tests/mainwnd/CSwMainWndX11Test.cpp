#include "mainwnd/CSwMainWnd.h"

#include "app/config/CaptureOptionIds.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CommandIds.h"
#include "mainwnd/TrayIcon.h"
#include "uikit/CButtonsMenuCtrl.h"
#include "uikit/CSysTrayPopupMenu.h"
#include "platform/VirtualKeys.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "tests/support/NoHookKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrayHost.h"
#include "tests/support/XKeyInput.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

using mainwndtest::answerNextBox;
using mainwndtest::hotKeyOption;

// The threads of this process.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

class CSwMainWndX11Test : public mainwndtest::MainWndTest
{
protected:
    void SetUp() override
    {
        if (!testsupport::hasX11Display())
            GTEST_SKIP() << "needs an X display";
        MainWndTest::SetUp();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        MainWndTest::TearDown();
        testsupport::releaseOtherClientGrabs();
    }

    // Where the tray host shows the main window's icon, once it does and the icon knows it.
    static std::optional<QRect> waitForTrayIcon(TrayIcon& tray)
    {
        std::optional<QRect> rect;
        const bool shown = testsupport::processEventsUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
                    rect = testsupport::embeddedWindowRect(widget->winId());
            }
            return rect && !rect->isEmpty() && tray.systemTrayIcon().geometry() == *rect;
        });
        return shown ? rect : std::nullopt;
    }

    static bool click(QPoint at, int button)
    {
        return testsupport::xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QString::number(button) });
    }

    static bool hasXdotool()
    {
        return QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("version") }) == 0;
    }
};

TEST_F(CSwMainWndX11Test, TrayIconShowsTheWidgetAndItsTilesPostTheirCommands)
{
    if (!hasXdotool())
        GTEST_SKIP() << "needs xdotool";
    testsupport::TrayHost host;
    ASSERT_TRUE(host.start());
    mainwndtest::TestMainWnd& window = createWindow();
    ASSERT_NE(window.Tray(), nullptr);
    const std::optional<QRect> icon = waitForTrayIcon(*window.Tray());
    ASSERT_TRUE(icon) << "the host shows the main window's icon";
    EXPECT_TRUE(window.HasTray());
    EXPECT_FALSE(window.isVisible());

    ASSERT_TRUE(click(icon->center(), 1));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.isVisible(); })) << "a left click shows the widget";

    // The centre tile is the full-screen capture.
    CButtonsMenuCtrl* tiles = window.Widget().Tiles();
    ASSERT_NE(tiles, nullptr);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return tiles->isVisible() && !tiles->size().isEmpty(); }));
    ASSERT_TRUE(click(tiles->mapToGlobal(tiles->rect().center()), 1));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !window.captures.empty(); }));
    EXPECT_EQ(window.captures, std::vector<int>{ ID_CAPTURE_FULLSCREEN });

    ASSERT_TRUE(click(icon->center(), 3));
    const auto trayMenu = [] { return qobject_cast<CSysTrayPopupMenu*>(QApplication::activePopupWidget()); };
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return trayMenu() && trayMenu()->isVisible(); }))
        << "a right click opens the tray menu";
    EXPECT_EQ(trayMenu()->actions().size(), 11);
    EXPECT_FALSE(window.CanAutoHide()) << "no auto-hide while the tray menu is open";
    trayMenu()->close();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.CanAutoHide(); }));
}

// Pause rather than Print: a window manager may hold Print itself.
TEST_F(CSwMainWndX11Test, KeyGrabbedByAnotherClientIsClearedAndListedInTheWarning)
{
    testsupport::NoHookKeySource noHook;
    const std::pair<quint32, quint32> keys[] = {
        { OPT_HOTKEY_FULLSCREEN, 0x01 }, { OPT_HOTKEY_WINDOW, 0x05 }, { OPT_HOTKEY_RECT_AREA, 0x09 } };
    for (const auto& [id, flags] : keys) {
        CHotKeyProp* option = hotKeyOption(m_capture, id);
        ASSERT_NE(option, nullptr);
        option->InitHotKey(CAppHotKey(flags, platform::VK_PAUSE));
    }
    constexpr unsigned kXShiftMask = 1;
    ASSERT_TRUE(testsupport::grabKeyInOtherClient(QStringLiteral("Pause"), kXShiftMask));

    mainwndtest::TestMainWnd& window = createWindow();
    QString text;
    answerNextBox(text);
    window.ReportHotKeyConflicts();
    EXPECT_TRUE(text.contains(QStringLiteral("The keystrokes specified for the hot key(s):\n\n"
                                             "    \"Capture Window\"   - (Shift+Pause)\n"
                                             "\nhave already been registered by another application.")))
        << text.toStdString();
    EXPECT_TRUE(hotKeyOption(m_capture, OPT_HOTKEY_WINDOW)->GetHotKey().IsEmpty());
    EXPECT_EQ(hotKeyOption(m_capture, OPT_HOTKEY_FULLSCREEN)->GetRegistrationMode(), CHotKeyProp::SystemHotKey);
    EXPECT_EQ(hotKeyOption(m_capture, OPT_HOTKEY_RECT_AREA)->GetRegistrationMode(), CHotKeyProp::SystemHotKey);
    window.UnregisterHotKeys();
}

TEST_F(CSwMainWndX11Test, ExitLeavesNoThreadBehind)
{
    {
        // Qt's first tray icon starts process-wide threads (its D-Bus connection) that
        // live as long as the application.
        QSystemTrayIcon first;
        first.show();
    }
    const int before = threadCount();
    mainwndtest::TestMainWnd& window = createWindow();
    EXPECT_GT(threadCount(), before) << "the application-data folder is watched on a thread";
    EXPECT_TRUE(window.ExitApplication());
    m_window.reset();
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return threadCount() <= before; }));
}

} // namespace
