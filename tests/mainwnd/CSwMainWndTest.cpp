#include "mainwnd/CSwMainWnd.h"

#include "app/CVersionInfo.h"
#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/OptionClassIds.h"
#include "details/info/CAppAbout.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/CNotificationPopup.h"
#include "mainwnd/CTaskItemsArray.h"
#include "mainwnd/NotificationHost.h"
#include "mainwnd/ShellCommands.h"
#include "mainwnd/SysCommands.h"
#include "mainwnd/TrayIcon.h"
#include "mainwnd/TrayMessages.h"
#include "platform/CommandUpdate.h"
#include "uikit/CButtonsMenuCtrl.h"
#include "uikit/CButtonsMenuObject.h"
#include "mainwnd/TrayTip.h"
#include "platform/VirtualKeys.h"
#include "tests/mainwnd/MainWndFixtures.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/FakeProgramOnPath.h"
#include "tests/uikit/UiKitFixtures.h"
#include "uikit/CAppMessageBox.h"
#include "uikit/MainWindowLink.h"
#include "uikit/MessageBoxes.h"
#include "uikit/ModalDialogs.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

using mainwndtest::MainWndTest;
using mainwndtest::TestMainWnd;
using mainwndtest::answerNextBox;
using mainwndtest::drainPostedMessages;
using mainwndtest::hotKeyOption;
using mainwndtest::runEventLoopUntil;
using mainwndtest::showsABox;
using testsupport::processEventsUntil;

class CSwMainWndTest : public MainWndTest
{
protected:
    testsupport::FakeKeySource m_keys;
};

TEST_F(CSwMainWndTest, CreatedHiddenAndRegisteredWithEveryServiceUntilDestroyed)
{
    TestMainWnd& window = createWindow();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.ClassName(), QStringLiteral("624E7838-66B2-4D53-8C2E-FD8E82ABE106"));
    EXPECT_EQ(window.Features(), 0x234u);
    EXPECT_NE(window.GetEngine(), nullptr);
    EXPECT_EQ(GetMainWindowLink(), &window);
    EXPECT_EQ(GetNotificationHost(), &window);
    EXPECT_EQ(m_capture.GetNotifyWindow(), window.handle());
    EXPECT_TRUE(QFileInfo(window.CaptureCacheFolder()).isDir());
    EXPECT_EQ(window.CaptureCacheFolder(), m_appData + QStringLiteral("/CaptureCache"));
    EXPECT_EQ(m_capture.saves, 0) << "creating the window changes no setting";

    m_window.reset();
    EXPECT_EQ(GetMainWindowLink(), nullptr);
    EXPECT_EQ(GetNotificationHost(), nullptr);
    EXPECT_EQ(m_capture.GetNotifyWindow(), platform::WindowHandle::Null);
}

// What the detail windows left for later is readied once the event loop first waits,
// and not at all for a window gone before.
TEST_F(CSwMainWndTest, TheDetailWindowsAreReadiedOnceAtTheFirstIdleMoment)
{
    createWindow();
    EXPECT_EQ(m_details.idlePreparations, 0) << "not during the start";
    ASSERT_TRUE(runEventLoopUntil([&] { return m_details.idlePreparations > 0; }));
    drainPostedMessages();
    EXPECT_EQ(m_details.idlePreparations, 1);

    m_details.idlePreparations = 0;
    createWindow();
    m_window->ExitApplication();
    drainPostedMessages();
    EXPECT_EQ(m_details.idlePreparations, 0);
}

TEST_F(CSwMainWndTest, AStartThatCapturesOnceAddsNoTrayIconAndReadiesNoDetailWindow)
{
    for (const bool capturesOnce : { false, true }) {
        SCOPED_TRACE(capturesOnce ? "capturing once" : "resident");
        m_details.idlePreparations = 0;
        m_window = std::make_unique<TestMainWnd>(m_capture, m_workspace, m_details);
        m_window->capturesOnce = capturesOnce;
        ASSERT_TRUE(m_window->CreateAppBar({}, QRect(0, 0, 250, 250), nullptr));
        EXPECT_EQ(m_window->Tray() != nullptr, !capturesOnce);
        bool idle = false;
        const QMetaObject::Connection firstIdle = QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] { idle = true; });
        ASSERT_TRUE(runEventLoopUntil([&] { return idle; }));
        QObject::disconnect(firstIdle);
        drainPostedMessages();
        EXPECT_EQ(m_details.idlePreparations, capturesOnce ? 0 : 1);
    }
}

TEST_F(CSwMainWndTest, CreationFailsWithoutEngineOrDetailWindows)
{
    for (const bool noEngine : { true, false }) {
        SCOPED_TRACE(noEngine ? "no engine" : "no detail windows");
        m_details.createResult = noEngine;
        TestMainWnd window(m_capture, m_workspace, m_details);
        window.failEngine = noEngine;
        EXPECT_FALSE(window.CreateAppBar({}, QRect(0, 0, 250, 250), nullptr));
        EXPECT_EQ(GetMainWindowLink(), nullptr);
        EXPECT_EQ(m_capture.GetNotifyWindow(), platform::WindowHandle::Null);
    }
}

TEST_F(CSwMainWndTest, TwoPropertyChangesSaveOnceAtTheNextIdle)
{
    createWindow();
    changeOption(OPT_SHOW_NOTIFICATIONS);
    changeOption(OPT_SHOW_NOTIFICATIONS);
    EXPECT_EQ(m_capture.saves, 0) << "saved at once, not at the next idle moment";
    EXPECT_TRUE(m_window->IsSaveScheduled());
    EXPECT_TRUE(m_capture.IsDirty());

    ASSERT_TRUE(processEventsUntil([&] { return m_capture.saves > 0; }));
    drainPostedMessages();
    EXPECT_EQ(m_capture.saves, 1);
    EXPECT_EQ(m_workspace.saves, 1);
    EXPECT_FALSE(m_window->IsSaveScheduled());
    EXPECT_TRUE(QFile::exists(m_appData + QStringLiteral("/Config.xml")));

    // A change handled while a save runs schedules nothing more.
    changeOption(OPT_AUTOHIDE_WIDGET);
    ASSERT_TRUE(processEventsUntil([&] { return m_capture.saves == 2; }));
    drainPostedMessages();
    EXPECT_EQ(m_workspace.saves, 2);
}

TEST_F(CSwMainWndTest, PropertyReactionsFollowTheOptionTable)
{
    TestMainWnd& window = createWindow();
    window.RestorePlacement();

    for (const bool on : { true, false, true }) {
        ASSERT_TRUE(m_capture.SetBool(OPT_AUTOHIDE_WIDGET, on));
        changeOption(OPT_AUTOHIDE_WIDGET);
        EXPECT_EQ(window.IsAutoHideOn(), on);
        ASSERT_TRUE(m_capture.SetBool(OPT_REMOVE_FROM_TASKBAR, on));
        changeOption(OPT_REMOVE_FROM_TASKBAR);
        EXPECT_EQ(window.IsRemovedFromTaskbar(), on);
    }

    // Show Widget acts only on a value that differs from the one last acted on.
    window.show();
    changeOption(OPT_SHOW_WIDGET); // still on: nothing
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(m_capture.SetBool(OPT_SHOW_WIDGET, false));
    changeOption(OPT_SHOW_WIDGET);
    EXPECT_FALSE(window.isVisible());
    window.show();
    changeOption(OPT_SHOW_WIDGET); // still off: nothing
    EXPECT_TRUE(window.isVisible());
    window.hide();
    ASSERT_TRUE(m_capture.SetBool(OPT_SHOW_WIDGET, true));
    changeOption(OPT_SHOW_WIDGET);
    EXPECT_TRUE(window.isVisible());

    EXPECT_EQ(window.themes, 0);
    changeOption(OPT_UI_COLOR_SCHEME);
    changeOption(OPT_UI_ACCENT_COLOR);
    EXPECT_EQ(window.themes, 2);

    m_keys.m_canHook = false;
    window.indicatorUpdates.clear();
    changeOption(OPT_HOTKEY_WINDOW);
    EXPECT_EQ(window.indicatorUpdates, std::vector<bool>{ true });
    EXPECT_EQ(m_keys.m_hotKeys.size(), 3u) << "a hot-key change registers the three keys again";
}

TEST_F(CSwMainWndTest, HotKeyTakenElsewhereIsReportedAndClearedFromItsOption)
{
    TestMainWnd& window = createWindow();
    m_keys.m_canHook = false;
    m_keys.m_refuseHotKeys = platform::ERROR_HOTKEY_ALREADY_REGISTERED;

    QString text;
    answerNextBox(text);
    window.ReportHotKeyConflicts();
    const QString lines = QStringLiteral("    \"Capture Fullscreen\"   - (Prt scr)\n"
                                         "    \"Capture Window\"   - (Shift+Prt scr)\n"
                                         "    \"Capture Rect Area\"   - (Ctrl+Prt scr)\n");
    EXPECT_TRUE(text.contains(QStringLiteral("The keystrokes specified for the hot key(s):\n\n") + lines
        + QStringLiteral("\nhave already been registered by another application.\nPlease choose another one.\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Don't show this message again")));
    for (const quint32 id : { OPT_HOTKEY_FULLSCREEN, OPT_HOTKEY_WINDOW, OPT_HOTKEY_RECT_AREA }) {
        CHotKeyProp* option = hotKeyOption(m_capture, id);
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->GetHotKey().IsEmpty()) << id;
        EXPECT_EQ(m_capture.GetValueText(id), QString());
    }

    // Left without keys, the options are not reported again.
    EXPECT_FALSE(showsABox([&] { window.ReportHotKeyConflicts(); }));
}

TEST_F(CSwMainWndTest, CaptureHotKeysBecomeTheirCaptureCommands)
{
    TestMainWnd& window = createWindow();
    window.ReportHotKeyConflicts();
    ASSERT_EQ(m_keys.hookCount(), 1);

    m_keys.press(platform::VK_LSHIFT);
    m_keys.press(platform::VK_SNAPSHOT);
    m_keys.release(platform::VK_SNAPSHOT);
    m_keys.release(platform::VK_LSHIFT);
    ASSERT_TRUE(processEventsUntil([&] { return !window.captures.empty(); }));
    EXPECT_EQ(window.captures, std::vector<int>{ ID_CAPTURE_WINDOW });

    // A hot key that is no capture key posts nothing.
    window.captures.clear();
    (void)platform::postMessage(window.handle(), WM_HOTKEY, platform::WParam(1005));
    drainPostedMessages();
    EXPECT_TRUE(window.captures.empty());
}

TEST_F(CSwMainWndTest, CommandsAreRefusedWhileAModalDialogIsOpen)
{
    TestMainWnd& window = createWindow();
    QWidget dialog;
    {
        OpenDialogScope open(&dialog);
        EXPECT_TRUE(window.isVisible()) << "the first dialog shows the widget";
        EXPECT_EQ(window.trayTips.size(), 1);
        for (const int command : { ID_CAPTURE_FULLSCREEN, ID_CAPTURE_RECT, ID_SHOW_OPTIONS, ID_SHOW_HISTORY,
                 ID_SHOW_INFO, ID_EXIT_APP })
            window.PostCommand(command);
        (void)platform::postMessage(window.handle(), WM_HOTKEY, platform::WParam(OPT_HOTKEY_RECT_AREA));
        drainPostedMessages();
        EXPECT_TRUE(window.captures.empty());
        EXPECT_TRUE(m_details.shown.empty());
        EXPECT_TRUE(window.previewCloses.empty()) << "the exit went ahead";
        // The refused hot key draws the eye to the dialog.
        EXPECT_EQ(alert.beeps, 1);
        ASSERT_EQ(alert.flashes.size(), 1u);
        EXPECT_EQ(alert.flashes[0].dialog, &dialog);
        EXPECT_EQ(alert.flashes[0].count, 5);
        EXPECT_EQ(alert.flashes[0].intervalMs, 100);
        EXPECT_FALSE(window.IsCommandEnabled(ID_SHOW_OPTIONS));
    }
    EXPECT_EQ(window.trayTips, QStringList(2, GetStatusTitle(window.GetTitle())));

    window.PostCommand(ID_SHOW_OPTIONS);
    window.PostCommand(ID_SHOW_HISTORY);
    window.PostCommand(ID_SHOW_INFO);
    window.PostCommand(ID_CAPTURE_RECT);
    drainPostedMessages();
    EXPECT_EQ(m_details.shown, (std::vector<int>{ 0, 1, 2 }));
    EXPECT_EQ(window.captures, std::vector<int>{ ID_CAPTURE_RECT });

    // While the overlay is up, the same.
    s_overlay = true;
    window.PostCommand(ID_SHOW_INFO);
    drainPostedMessages();
    EXPECT_EQ(m_details.shown.size(), 3u);
}

TEST_F(CSwMainWndTest, ClosingTheLastDialogKeepsAMinimisedWidgetAndSavesItsPlace)
{
    TestMainWnd& window = createWindow();
    window.show();
    window.showMinimized();
    QWidget dialog;
    {
        OpenDialogScope open(&dialog);
        EXPECT_TRUE(window.isVisible());
        m_workspace.saves = 0;
    }
    // Hiding without turning the option off leaves the widget where it is.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(m_capture.GetBool(OPT_SHOW_WIDGET, false));
    EXPECT_GE(m_workspace.saves, 1);
}

TEST_F(CSwMainWndTest, WidgetTilesAndCaptionAreTheMainWindows)
{
    TestMainWnd& window = createWindow();
    CButtonsMenuCtrl* tiles = window.Widget().Tiles();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->parentWidget(), &window);
    EXPECT_EQ(tiles->GetVisualObject()->ItemCount(), 6);

    // Close, then the auto-hide toggle that names what a click does.
    (void)window.SetAutoHide(false);
    ASSERT_EQ(window.CaptionButtons().size(), 2u);
    EXPECT_EQ(window.CaptionButtons()[0].GetHit(), HTCLOSE_BUTTON);
    EXPECT_EQ(window.CaptionButtons()[1].GetToolTip(), QStringLiteral("Auto Hide On"));
    (void)window.SetAutoHide(true);
    EXPECT_EQ(window.CaptionButtons()[1].GetToolTip(), QStringLiteral("Auto Hide Off"));
    EXPECT_TRUE(m_capture.GetBool(OPT_AUTOHIDE_WIDGET, false)) << "the choice is kept in the options";

    // A tile's command reaches the main window's dispatch.
    emit tiles->commandPosted(ID_SHOW_OPTIONS);
    ASSERT_TRUE(processEventsUntil([&] { return !m_details.shown.empty(); }));
    EXPECT_EQ(m_details.shown, std::vector<int>{ 0 });

    // The toggles flip the app bar, keep the choice and ask for a save; the menu shows
    // their state.
    for (const bool on : { false, true }) {
        window.PostCommand(ID_WIDGET_AUTOHIDE);
        window.PostCommand(ID_WIDGET_NO_TASKBAR);
        drainPostedMessages();
        EXPECT_EQ(window.IsAutoHideOn(), on);
        EXPECT_EQ(window.IsRemovedFromTaskbar(), !on);
        EXPECT_EQ(m_capture.GetBool(OPT_AUTOHIDE_WIDGET, !on), on);
        EXPECT_EQ(m_capture.GetBool(OPT_REMOVE_FROM_TASKBAR, on), !on);
        for (const auto& [id, checked] : { std::pair{ ID_WIDGET_AUTOHIDE, on }, std::pair{ ID_WIDGET_NO_TASKBAR, !on } }) {
            platform::CommandUpdate update(id);
            window.OnUpdateCommand(update);
            EXPECT_EQ(update.check(), checked ? 1 : 0) << id;
        }
    }
    EXPECT_TRUE(window.IsSaveScheduled() || m_capture.saves > 0);
}

TEST_F(CSwMainWndTest, WithoutATrayHostCloseKeepsTheWidgetAndMinimiseDoesNotHideIt)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "offscreen has no tray host";
    TestMainWnd& window = createWindow();
    EXPECT_FALSE(window.HasTray());
    EXPECT_TRUE(window.Widget().ShowAtStart()) << "nothing else could bring it back";

    window.ShowWidget(true);
    ASSERT_TRUE(window.isVisible());
    for (const int command : { SC_CLOSE, SC_MINIMIZE }) {
        window.PostSysCommand(command);
        drainPostedMessages();
        EXPECT_TRUE(window.isVisible()) << command;
        EXPECT_TRUE(m_capture.GetBool(OPT_SHOW_WIDGET, false)) << command;
    }
    // The caption's Close button goes the same way.
    EXPECT_TRUE(window.OnCaptionButton(HTCLOSE_BUTTON));
    drainPostedMessages();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(CSwMainWndTest, TheTitleIsTheProductNameAndVersionOfTheVersionBlock)
{
    CVersionInfo version;
    ASSERT_TRUE(version.Read());
    ASSERT_FALSE(version.m_productName.isEmpty());
    ASSERT_FALSE(version.m_productVersion.isEmpty());
    const QString title = version.m_productName + u' ' + version.m_productVersion;

    TestMainWnd& window = createWindow();
    EXPECT_EQ(window.GetTitle(), title);
    EXPECT_EQ(window.GetSystemMenuTip(), title);
    // The tray tip, as the modal guard refreshes it, and the widget's caption read the same.
    QWidget dialog;
    { OpenDialogScope open(&dialog); }
    ASSERT_FALSE(window.trayTips.isEmpty());
    EXPECT_EQ(window.trayTips.last(), title + QStringLiteral(" - Ready"));

    // Closing the widget under a tray host says where to find the program.
    window.trayHost = true;
    window.ShowWidget(true);
    window.PostSysCommand(SC_CLOSE);
    drainPostedMessages();
    EXPECT_FALSE(window.isVisible());
    ASSERT_NE(CNotificationPopup::OnScreen(), nullptr);
    const QString text = CNotificationPopup::OnScreen()->GetText();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nYou can access %1 through the tray icon").arg(title)))
        << text.toStdString();
}

TEST_F(CSwMainWndTest, TheWindowManagersCloseIsTheWidgetsCloseAndOnlyExitEndsTheProgram)
{
    TestMainWnd& window = createWindow();
    window.ShowWidget(true);
    ASSERT_TRUE(window.isVisible());
    // WM_DELETE_WINDOW reaches Qt as a close of the window; without a tray host the
    // widget stays where it is.
    EXPECT_FALSE(window.close());
    drainPostedMessages();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.loopEnds, 0);
    EXPECT_EQ(m_details.destroys, 0);
    EXPECT_EQ(GetMainWindowLink(), &window);

    EXPECT_TRUE(window.ExitApplication());
    EXPECT_EQ(window.loopEnds, 1);
    EXPECT_EQ(m_details.destroys, 1) << "the detail windows go with the program";
}

// A window that will not close, as a progress dialog or a detail frame.
class RefusingWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(CSwMainWndTest, TheEndOfTheEventLoopIsNotCancelledByAWindowThatRefusesToClose)
{
    TestMainWnd& window = createWindow();
    RefusingWindow refusing;
    refusing.show();
    QTimer::singleShot(0, &window, [&] { window.EndProgramMessageLoop(); });
    // Only the deadline would end a loop whose end was cancelled.
    QTimer::singleShot(std::chrono::seconds(30), qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(CSwMainWndTest, TheTilesFollowTheModalGuardAsSoonAsTheDialogCloses)
{
    TestMainWnd& window = createWindow();
    window.ShowWidget(true);
    CButtonsMenuObject* tiles = window.Widget().Tiles()->GetVisualObject();
    const auto fullScreenTileDisabled = [&] {
        for (int i = 0; i < tiles->ItemCount(); ++i)
            if (tiles->Item(i).commandId == ID_CAPTURE_FULLSCREEN)
                return tiles->Item(i).disabled;
        ADD_FAILURE() << "no full-screen tile";
        return false;
    };
    QWidget dialog;
    {
        OpenDialogScope open(&dialog);
        // What the modal loop's idle timer does while the dialog is up.
        window.runIdleUpdate();
        ASSERT_TRUE(fullScreenTileDisabled());
    }
    EXPECT_TRUE(processEventsUntil([&] { return !fullScreenTileDisabled(); }))
        << "the tiles stay greyed after the dialog has closed";
}

TEST_F(CSwMainWndTest, TrayClicksAndCaptureStatesReachTheTrayIcon)
{
    TestMainWnd& window = createWindow();
    ASSERT_NE(window.Tray(), nullptr);
    EXPECT_FALSE(window.isVisible());

    // The notification popup's double click and the icon's clicks arrive as WM_TRAY_NOTIFY.
    EXPECT_EQ(platform::sendMessage(window.handle(), WM_TRAY_NOTIFY, 0, WM_LBUTTONDOWN).result, 1);
    EXPECT_TRUE(window.isVisible()) << "a left click shows the widget";
    EXPECT_TRUE(m_capture.GetBool(OPT_SHOW_WIDGET, false));

    window.indicatorUpdates.clear();
    for (const platform::MessageId id : { WM_CAPTURE_STARTED, WM_CAPTURE_FINISHED, WM_CAPTURE_CANCELLED })
        (void)platform::sendMessage(window.handle(), id, 0, 0);
    EXPECT_EQ(window.indicatorUpdates, (std::vector<bool>{ false, false, false }));
}

TEST_F(CSwMainWndTest, ExitWritesTheDefaultTasksWhenTasksXmlIsMissingAndUnregistersTheHotKeys)
{
    TestMainWnd& window = createWindow();
    m_keys.m_canHook = false;
    window.ReportHotKeyConflicts();
    ASSERT_EQ(m_keys.m_hotKeys.size(), 3u);
    const QString tasksPath = m_appData + QStringLiteral("/Tasks.xml");
    ASSERT_FALSE(QFile::exists(tasksPath));

    EXPECT_TRUE(window.ExitApplication());
    EXPECT_EQ(window.previewCloses, std::vector<bool>{ false }) << "the user may still refuse";
    EXPECT_TRUE(m_keys.m_hotKeys.empty());
    EXPECT_EQ(window.loopEnds, 1);
    EXPECT_EQ(GetMainWindowLink(), nullptr);

    CTaskItemsArray tasks;
    ASSERT_TRUE(tasks.ReadXml(tasksPath));
    const auto& items = tasks.GetItems();
    ASSERT_EQ(items.size(), 8u);
    EXPECT_TRUE(items[0].m_title.isEmpty());
    EXPECT_TRUE(items[0].m_arguments.isEmpty());
    EXPECT_EQ(items[1].m_title, QStringLiteral("Capture Full Screen"));
    EXPECT_EQ(items[1].m_arguments, QStringLiteral("-screen"));
    EXPECT_EQ(items[7].m_title, QStringLiteral("Show Info"));
}

TEST_F(CSwMainWndTest, SessionEndSavesTheSettingsAndClosesPreviewsWithoutAsking)
{
    TestMainWnd& window = createWindow();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(processEventsUntil([&] { return window.loopEnds > 0; }));
    EXPECT_TRUE(window.IsSessionEnding());
    EXPECT_EQ(window.previewCloses, std::vector<bool>{ true });
    EXPECT_GE(m_capture.saves, 1);
    EXPECT_GE(m_workspace.saves, 1);
    EXPECT_EQ(window.loopEnds, 1);
    // A second request after the end finds nothing to do.
    EXPECT_TRUE(window.OnQueryEndSession());
    EXPECT_EQ(window.loopEnds, 1);
}

TEST_F(CSwMainWndTest, ProfileMessagesRefreshTheDetailWindowsAndApplyTheThemeOnce)
{
    TestMainWnd& window = createWindow();
    m_keys.m_canHook = false;
    ASSERT_TRUE(m_capture.SwitchProfile(m_capture.GetCurrentProfileName(), false, true));
    EXPECT_EQ(m_details.profileTexts, QStringList{ m_capture.GetCurrentProfileName() });
    EXPECT_EQ(m_details.refreshes, 1);
    EXPECT_EQ(window.themes, 1) << "the theme options are not applied one by one";
    EXPECT_EQ(m_keys.m_hotKeys.size(), 3u) << "the hot keys are registered once, not per option";
    EXPECT_EQ(window.indicatorUpdates, std::vector<bool>{ true });
}

TEST_F(CSwMainWndTest, CountdownHintListsTheCaptureKeysInTheirOrder)
{
    createWindow();
    QString text;
    m_window->AppendCaptureKeyLines(text, QStringLiteral(" - "));
    EXPECT_EQ(text, QStringLiteral("\nFull Screen - (Prt scr)\nWindow - (Shift+Prt scr)\nRectangular Area - (Ctrl+Prt scr)"));
}

struct Launch
{
    QString program;
    QStringList arguments;
};
std::vector<Launch> s_launches;
bool s_launchSucceeds = true;

bool recordLaunch(const QString& program, const QStringList& arguments)
{
    s_launches.push_back({ program, arguments });
    return s_launchSucceeds && !arguments.value(0).startsWith(QStringLiteral("mailto:"));
}

class ShellCommandsTest : public MainWndTest
{
protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        s_launches.clear();
        s_launchSucceeds = true;
        SetProgramStarter(recordLaunch);
    }
    void TearDown() override
    {
        SetProgramStarter(nullptr);
        g_quietMode = false;
        MainWndTest::TearDown();
    }
};

TEST_F(ShellCommandsTest, ContactFallsBackToTheSupportPageAndLicenceOpensTheInstalledText)
{
    TestMainWnd& window = createWindow();
    window.PostCommand(ID_CONTACT_US);
    window.PostCommand(ID_LICENSE_TEXT);
    drainPostedMessages();
    ASSERT_EQ(s_launches.size(), 3u);
    EXPECT_EQ(s_launches[0].program, QStringLiteral("xdg-open"));
    EXPECT_EQ(s_launches[0].arguments,
        QStringList{ QStringLiteral("mailto:feedback@veltor.example?subject=Veltor%20Snapwright") });
    EXPECT_EQ(s_launches[1].arguments, QStringList{ kSupportPage });
    EXPECT_EQ(s_launches[2].arguments, QStringList{ LicenseFilePath() });
    // The licence lies in the data folder beside the help page.
    EXPECT_EQ(QFileInfo(LicenseFilePath()).fileName(), QStringLiteral("License.txt"));
    EXPECT_EQ(QFileInfo(LicenseFilePath()).absolutePath(),
        QDir::cleanPath(QFileInfo(HelpFilePath()).absolutePath() + QStringLiteral("/..")));
}

TEST_F(ShellCommandsTest, HelpThatCannotOpenSaysSoUnlessQuiet)
{
    TestMainWnd& window = createWindow();
    ASSERT_FALSE(QFile::exists(HelpFilePath()));
    QString text;
    answerNextBox(text);
    window.OnCommand(ID_HELP_CONTENTS);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nFailed to launch help.\r\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Don't show")));

    g_quietMode = true;
    EXPECT_FALSE(showsABox([&] { window.OnCommand(ID_HELP_CONTENTS); }));
}

TEST_F(ShellCommandsTest, SystemInfoRunsTheDesktopsProgramOrIsOfferedDisabledWithTheReason)
{
    TestMainWnd& window = createWindow();
    {
        // No known program on the way: nothing runs, and About says why its button is off.
        testsupport::FakeProgramOnPath nothing;
        window.PostCommand(ID_SYSTEM_INFO);
        drainPostedMessages();
        EXPECT_TRUE(s_launches.empty());
        CAppAbout about;
        QPushButton* button = about.Button(CAppAbout::kSystemInfoId);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(button->toolTip().contains(QStringLiteral("hardinfo"))) << button->toolTip().toStdString();
    }
    testsupport::FakeProgramOnPath hardinfo(QStringLiteral("hardinfo"));
    ASSERT_FALSE(hardinfo.program().isEmpty());
    {
        CAppAbout about;
        EXPECT_TRUE(about.Button(CAppAbout::kSystemInfoId)->isEnabled());
    }
    window.PostCommand(ID_SYSTEM_INFO);
    drainPostedMessages();
    ASSERT_EQ(s_launches.size(), 1u);
    EXPECT_EQ(s_launches[0].program, hardinfo.program());
    EXPECT_TRUE(s_launches[0].arguments.isEmpty());
}

} // namespace
