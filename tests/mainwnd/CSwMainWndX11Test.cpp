#include "mainwnd/CSwMainWnd.h"

#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/OptionClassIds.h"
#include "app/settings/CPropsProvider.h"
#include "capture/selection/CCountdownWnd.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CNotificationPopup.h"
#include "mainwnd/TrayIcon.h"
#include "uikit/CButtonsMenuCtrl.h"
#include "uikit/CSysTrayPopupMenu.h"
#include "platform/VirtualKeys.h"
#include "tests/mainwnd/CaptureRoadX11Fixtures.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "tests/support/NoHookKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrayHost.h"
#include "tests/support/XKeyInput.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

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

using mainwndtest::CSwMainWndCaptureX11Test;

TEST_F(CSwMainWndCaptureX11Test, HotKeySavesTheScreenUnderTheTemplateAndRunsTheCustomActionWithoutAShell)
{
    // The action's arguments, one to a line, as the program received them.
    const QString script = m_dir.filePath(QStringLiteral("argv.sh"));
    const QString argv = m_dir.filePath(QStringLiteral("argv.txt"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(argv).toUtf8());
        file.close();
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    const PropRef action(m_capture.FindProp(OPT_CUSTOM_ACTION));
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->ParseValue(script + QStringLiteral(" %OutPath %OutFileName;echo")));

    mainwndtest::TestMainWnd& window = createCaptureWindow();
    ASSERT_TRUE(testsupport::xdotool({ QStringLiteral("key"), QStringLiteral("Pause") }));

    const QString expected = m_folder + QStringLiteral("/Shot %1.PNG").arg(QDate::currentDate().year());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !window.results.isEmpty(); }));
    EXPECT_EQ(window.results, QStringList{ QStringLiteral("finished ") + expected });
    QFile capture(expected);
    ASSERT_TRUE(capture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(capture.read(8).startsWith("\x89PNG")) << "a whole PNG file";
    EXPECT_EQ(m_details.history, QStringList{ expected });
    EXPECT_TRUE(testsupport::processEventsUntil([] { return notified(QStringLiteral("The capturing has been finished")); }));

    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        QFile file(argv);
        return file.open(QIODevice::ReadOnly) && file.readAll().endsWith(";echo\n");
    }));
    QFile lines(argv);
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(lines.readAll()),
        expected + QStringLiteral("\n") + QFileInfo(expected).fileName() + QStringLiteral(";echo\n"))
        << "the path with its space is one argument, and the semicolon is no shell's";
    EXPECT_FALSE(window.IsSaveScheduled()) << "a capture changes no setting";
    EXPECT_EQ(m_capture.saves, 0);
    EXPECT_EQ(m_workspace.saves, 0);
    window.UnregisterHotKeys();
}

TEST_F(CSwMainWndCaptureX11Test, EscDuringTheCountdownCancelsTheCapture)
{
    ASSERT_TRUE(m_capture.SetBool(OPT_SHOW_COUNTDOWN, true));
    ASSERT_TRUE(m_capture.SetInt(OPT_COUNTDOWN_SECONDS, 30));
    mainwndtest::TestMainWnd& window = createCaptureWindow();
    ASSERT_TRUE(testsupport::xdotool({ QStringLiteral("key"), QStringLiteral("Pause") }));
    ASSERT_TRUE(testsupport::processEventsUntil([] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
            [](QWidget* w) { return dynamic_cast<CCountdownWnd*>(w) && w->isVisible(); });
    })) << "the countdown runs";
    ASSERT_TRUE(testsupport::xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !window.results.isEmpty(); }));
    EXPECT_EQ(window.results, QStringList{ QStringLiteral("cancelled") });
    EXPECT_TRUE(testsupport::processEventsUntil([] { return notified(QStringLiteral("The capturing has been canceled")); }));
    EXPECT_TRUE(QDir(m_folder).isEmpty()) << "nothing is written";
    window.UnregisterHotKeys();
}

} // namespace
