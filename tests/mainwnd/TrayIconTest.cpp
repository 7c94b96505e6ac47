#include "mainwnd/TrayIcon.h"

#include "app/CommandIds.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/TrayMenu.h"
#include "mainwnd/TrayMessages.h"
#include "mainwnd/TrayTip.h"
#include "tests/mainwnd/TrayFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "uikit/CAppPopupMenu.h"
#include "uikit/CSysTrayPopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TrayIconTest = traytest::TrayFixture;

const QString kKeyLines
    = QStringLiteral("\n\nFull Screen - (Prt scr)\nWindow - (Shift+Prt scr)\nRectangular Area - (Ctrl+Prt scr)\n ");

// The tray menu open now, or null.
CSysTrayPopupMenu* openTrayMenu()
{
    return qobject_cast<CSysTrayPopupMenu*>(QApplication::activePopupWidget());
}

// Closes the popup that is open and waits until it is gone.
bool closePopup()
{
    QPointer<QWidget> popup = QApplication::activePopupWidget();
    if (popup)
        popup->close();
    return testsupport::processEventsUntil([&] { return popup.isNull(); });
}

TEST_F(TrayIconTest, TipShowsTheReadyTitleAndTheKeysOfEnabledCaptures)
{
    struct Case
    {
        const char* name;
        std::vector<quint32> clearedKeys;
        bool overlay;
        bool countdown;
        bool dialog;
        QString tip;
    };
    // Cleared keys stay cleared, so the rows that clear keys come last.
    const Case cases[] = {
        { "default keys", {}, false, false, false, QStringLiteral("Snapwright 4.2 - Ready") + kKeyLines },
        // The captures are refused, so no key would work.
        { "area overlay open", {}, true, false, false, QStringLiteral("Snapwright 4.2 - Ready") },
        { "countdown running", {}, false, true, false, QStringLiteral("Snapwright 4.2 - Ready") },
        { "dialog open", {}, false, false, true, QStringLiteral("Snapwright 4.2\n\nWaiting for user input...\n ") },
        { "window key unassigned", { OPT_HOTKEY_WINDOW }, false, false, false,
            QStringLiteral("Snapwright 4.2 - Ready\n\nFull Screen - (Prt scr)\nRectangular Area - (Ctrl+Prt scr)\n ") },
        { "no key assigned", { OPT_HOTKEY_FULLSCREEN, OPT_HOTKEY_RECT_AREA }, false, false, false,
            QStringLiteral("Snapwright 4.2 - Ready") },
        { "dialog open without keys", {}, false, false, true,
            QStringLiteral("Snapwright 4.2\n\nWaiting for user input...\n ") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (quint32 id : c.clearedKeys)
            clearHotKey(id);
        QWidget dialog;
        const auto open = putUp(c.overlay, c.countdown, c.dialog ? &dialog : nullptr);

        m_tray->UpdateStateIndicators(true);
        EXPECT_EQ(tip(), c.tip);
        m_tray->SetTrayTip(GetStatusTitle(m_owner->GetTitle()));
        EXPECT_EQ(tip(), c.tip) << "the tip after a modal change reads the same";
    }
}

TEST_F(TrayIconTest, TipIsCutAfterItsLengthLimit)
{
    clearHotKey(OPT_HOTKEY_FULLSCREEN);
    clearHotKey(OPT_HOTKEY_WINDOW);
    clearHotKey(OPT_HOTKEY_RECT_AREA);
    struct Case
    {
        const char* name;
        int titleLength;
        bool dialog;
        const char* tail; // what follows the title in the tip
    };
    // " - Ready" has 8 characters; "\n\nWaiting for user input...\n " has 29.
    const Case cases[] = {
        { "ready, 126 characters", 118, false, " - Ready" },
        { "ready, 127 characters", 119, false, " - Read" },
        { "ready, far too long", 200, false, "" },
        { "waiting, 126 characters", 97, true, "\n\nWaiting for user input...\n " },
        { "waiting, 127 characters", 98, true, "\n\nWaiting for user input...\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget dialog;
        const auto open = putUp(false, false, c.dialog ? &dialog : nullptr);
        const QString title(c.titleLength, QLatin1Char('t'));
        m_owner->m_title = title;
        m_tray->UpdateStateIndicators(true);
        const QString expected = (title + QString::fromLatin1(c.tail)).left(126);
        EXPECT_EQ(tip(), expected);
        EXPECT_LE(tip().size(), 126);
    }
}

TEST_F(TrayIconTest, AddedIconTipIsTheTitleCutAfter127Characters)
{
    struct Case
    {
        const char* name;
        int titleLength;
        int tipLength;
    };
    const Case cases[] = { { "short", 14, 14 }, { "127", 127, 127 }, { "128", 128, 127 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_owner->m_title = QString(c.titleLength, QLatin1Char('t'));
        m_tray->Add();
        EXPECT_EQ(tip(), QString(c.tipLength, QLatin1Char('t')));
        EXPECT_FALSE(m_tray->systemTrayIcon().icon().isNull());
    }
}

TEST_F(TrayIconTest, CaptureKeyLinesIncludeRefusedCommandsInCommandOrder)
{
    QWidget dialog;
    const OpenDialogScope open(&dialog);
    QString countdownText = QStringLiteral("5");
    AppendCaptureKeyLines(settings, countdownText, QStringLiteral(": "));
    EXPECT_EQ(countdownText,
        QStringLiteral("5\nFull Screen: (Prt scr)\nWindow: (Shift+Prt scr)\nRectangular Area: (Ctrl+Prt scr)"));

    QString tipText = QStringLiteral("Title");
    GetTrayTipText(settings, tipText);
    EXPECT_EQ(tipText, QStringLiteral("Title")) << "the tip leaves refused captures out";

    clearHotKey(OPT_HOTKEY_RECT_AREA);
    QString lines;
    AppendCaptureKeyLines(settings, lines, QStringLiteral(" - "));
    EXPECT_EQ(lines, QStringLiteral("\nFull Screen - (Prt scr)\nWindow - (Shift+Prt scr)"));
}

struct MenuRow
{
    int command; // 0 for a separator
    const char* text;
};

// The rows of a built menu, as the user reads them.
void expectRows(const QMenu& menu, const std::vector<MenuRow>& rows)
{
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QAction* action = actions[qsizetype(i)];
        EXPECT_EQ(action->isSeparator(), rows[i].command == 0);
        if (rows[i].command == 0)
            continue;
        EXPECT_EQ(action->data().toInt(), rows[i].command);
        EXPECT_EQ(action->text(), QString::fromLatin1(rows[i].text));
        EXPECT_FALSE(action->isCheckable());
    }
}

TEST_F(TrayIconTest, MenuRowsCarryTheCaptureHotKeysAfterATab)
{
    m_owner->m_iconCommands = { ID_CAPTURE_FULLSCREEN, ID_CAPTURE_WINDOW, ID_CAPTURE_RECT, ID_SHOW_WIDGET,
        ID_SHOW_OPTIONS, ID_SHOW_HISTORY, ID_SHOW_INFO, ID_EXIT_APP };
    QMenu menu;
    BuildTrayMenu(menu, *m_owner);
    expectRows(menu,
        {
            { ID_CAPTURE_FULLSCREEN, "Capture Full Screen\t(Prt scr)" },
            { ID_CAPTURE_WINDOW, "Capture Window\t(Shift+Prt scr)" },
            { ID_CAPTURE_RECT, "Capture Rectangular Area\t(Ctrl+Prt scr)" },
            { 0, "" },
            { ID_SHOW_WIDGET, "Show Capture Widget" },
            { 0, "" },
            { ID_SHOW_OPTIONS, "Show Options" },
            { ID_SHOW_HISTORY, "Show Capture History" },
            { ID_SHOW_INFO, "Show Info" },
            { 0, "" },
            { ID_EXIT_APP, "Exit" },
        });
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        EXPECT_TRUE(action->isEnabled()) << action->data().toInt();
        EXPECT_FALSE(action->icon().isNull()) << action->data().toInt() << ": the owner's command image";
    }

    clearHotKey(OPT_HOTKEY_WINDOW);
    m_owner->m_iconCommands.clear();
    QMenu withoutKey;
    BuildTrayMenu(withoutKey, *m_owner);
    EXPECT_EQ(withoutKey.actions().at(1)->text(), QStringLiteral("Capture Window")) << "no key, no tab";
    EXPECT_TRUE(withoutKey.actions().at(1)->icon().isNull());
}

TEST_F(TrayIconTest, MenuItemsAreRefusedWhileTheOverlayTheCountdownOrADialogIsUp)
{
    struct Case
    {
        const char* name;
        bool overlay;
        bool countdown;
        bool dialog;
    };
    const Case cases[]
        = { { "overlay", true, false, false }, { "countdown", false, true, false }, { "dialog", false, false, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget dialog;
        const auto open = putUp(c.overlay, c.countdown, c.dialog ? &dialog : nullptr);
        QMenu menu;
        BuildTrayMenu(menu, *m_owner);
        ASSERT_EQ(menu.actions().size(), 11);
        for (QAction* action : menu.actions())
            EXPECT_TRUE(action->isSeparator() || !action->isEnabled()) << action->text().toStdString();
    }
}

TEST_F(TrayIconTest, ChosenMenuItemPostsItsCommand)
{
    QMenu menu;
    BuildTrayMenu(menu, *m_owner);
    std::vector<int> expected;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        action->trigger();
        expected.push_back(action->data().toInt());
    }
    EXPECT_EQ(m_owner->m_commands, expected);
    EXPECT_EQ(expected,
        std::vector<int>({ ID_CAPTURE_FULLSCREEN, ID_CAPTURE_WINDOW, ID_CAPTURE_RECT, ID_SHOW_WIDGET, ID_SHOW_OPTIONS,
            ID_SHOW_HISTORY, ID_SHOW_INFO, ID_EXIT_APP }));
}

TEST_F(TrayIconTest, ClicksShowTheWidgetCaptureOrOpenTheMenuUnlessSomethingIsUp)
{
    enum class Up { Nothing, Dialog, Overlay, Countdown };
    struct Case
    {
        const char* name;
        platform::LParam message;
        Up up;
        platform::LResult result;
        int widgetShown;
        std::vector<int> commands;
        bool menu;
        bool flashed;
    };
    constexpr platform::LParam kMouseMove = 0x0200;
    constexpr platform::LParam kLeftUp = 0x0202;
    constexpr platform::LParam kRightDown = 0x0204;
    constexpr platform::LParam kRightDoubleClick = 0x0206;
    const Case cases[] = {
        { "left down shows the widget", WM_LBUTTONDOWN, Up::Nothing, 1, 1, {}, false, false },
        { "double click captures the screen", WM_LBUTTONDBLCLK, Up::Nothing, 1, 0, { ID_CAPTURE_FULLSCREEN }, false,
            false },
        { "right up opens the menu", WM_RBUTTONUP, Up::Nothing, 1, 0, {}, true, false },
        { "mouse move", kMouseMove, Up::Nothing, 0, 0, {}, false, false },
        { "left up", kLeftUp, Up::Nothing, 0, 0, {}, false, false },
        { "right down", kRightDown, Up::Nothing, 0, 0, {}, false, false },
        { "right double click", kRightDoubleClick, Up::Nothing, 0, 0, {}, false, false },
        { "left down, dialog", WM_LBUTTONDOWN, Up::Dialog, 1, 1, {}, false, true },
        { "double click, dialog", WM_LBUTTONDBLCLK, Up::Dialog, 1, 1, {}, false, true },
        { "right up, dialog", WM_RBUTTONUP, Up::Dialog, 1, 1, {}, false, true },
        { "mouse move, dialog", kMouseMove, Up::Dialog, 0, 0, {}, false, false },
        { "left down, overlay", WM_LBUTTONDOWN, Up::Overlay, 1, 1, {}, false, false },
        { "double click, overlay", WM_LBUTTONDBLCLK, Up::Overlay, 1, 1, {}, false, false },
        { "right up, overlay", WM_RBUTTONUP, Up::Overlay, 1, 1, {}, false, false },
        { "left down, countdown", WM_LBUTTONDOWN, Up::Countdown, 1, 1, {}, false, false },
        { "double click, countdown", WM_LBUTTONDBLCLK, Up::Countdown, 1, 1, {}, false, false },
        { "right up, countdown", WM_RBUTTONUP, Up::Countdown, 1, 1, {}, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_owner->m_widgetShown = 0;
        m_owner->m_commands.clear();
        m_owner->m_menusOpened = 0;
        alert = {};
        QWidget dialog;
        const auto open = putUp(c.up == Up::Overlay, c.up == Up::Countdown, c.up == Up::Dialog ? &dialog : nullptr);

        EXPECT_EQ(m_tray->OnTrayNotify(c.message), c.result);
        EXPECT_EQ(m_owner->m_widgetShown, c.widgetShown);
        EXPECT_EQ(m_owner->m_commands, c.commands);
        EXPECT_EQ(m_owner->m_menusOpened, c.menu ? 1 : 0);
        EXPECT_EQ(openTrayMenu() != nullptr, c.menu);
        EXPECT_EQ(alert.beeps, c.flashed ? 1 : 0);
        if (c.flashed) {
            ASSERT_EQ(alert.flashes.size(), 1U);
            EXPECT_EQ(alert.flashes[0].dialog, &dialog);
            EXPECT_EQ(alert.flashes[0].count, 5);
            EXPECT_EQ(alert.flashes[0].intervalMs, 100);
            EXPECT_EQ(alert.focused, std::vector<QWidget*>({ &dialog }));
        } else {
            EXPECT_TRUE(alert.flashes.empty());
        }
        EXPECT_TRUE(closePopup());
    }
}

TEST_F(TrayIconTest, IconClicksReachTheTrayHandler)
{
    struct Case
    {
        QSystemTrayIcon::ActivationReason reason;
        platform::LParam message;
    };
    const Case cases[] = {
        { QSystemTrayIcon::Trigger, WM_LBUTTONDOWN },
        { QSystemTrayIcon::DoubleClick, WM_LBUTTONDBLCLK },
        { QSystemTrayIcon::Context, WM_RBUTTONUP },
        { QSystemTrayIcon::MiddleClick, 0 },
        { QSystemTrayIcon::Unknown, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayIcon::mouseMessageOf(c.reason), c.message) << c.reason;

    emit m_tray->systemTrayIcon().activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(m_owner->m_widgetShown, 1);
    emit m_tray->systemTrayIcon().activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(m_owner->m_commands, std::vector<int>({ ID_CAPTURE_FULLSCREEN }));
    emit m_tray->systemTrayIcon().activated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(m_owner->m_widgetShown, 1);
    EXPECT_EQ(m_owner->m_commands.size(), 1);
    EXPECT_EQ(m_owner->m_menusOpened, 0);
}

TEST_F(TrayIconTest, MenuReplacesAnOpenPopupAndReportsWhenItCloses)
{
    auto* other = new CAppPopupMenu(m_owner->trayWindow());
    other->addAction(QStringLiteral("Other"));
    QPointer<CAppPopupMenu> otherMenu = other;
    other->Show(QPoint(100, 100));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return QApplication::activePopupWidget() == other; }));

    m_owner->trayWindow()->setLayoutDirection(Qt::RightToLeft);
    m_tray->ShowTrayMenu();
    CSysTrayPopupMenu* menu = openTrayMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(otherMenu.isNull() || !otherMenu->isVisible()) << "one popup at a time";
    EXPECT_EQ(menu->parentWidget(), m_owner->trayWindow());
    EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(menu->actions().size(), 11);
    EXPECT_EQ(m_owner->m_menusOpened, 1);
    EXPECT_EQ(m_owner->m_menusClosed, 0);

    EXPECT_TRUE(closePopup());
    EXPECT_EQ(m_owner->m_menusClosed, 1) << "the main window's tray-menu flag is cleared";
}

TEST_F(TrayIconTest, StateIndicatorsChangeOnlyWhenTheStateDiffersOrWhenForced)
{
    m_tray->UpdateStateIndicators(false);
    EXPECT_EQ(tip(), QStringLiteral("Snapwright 4.2 - Ready") + kKeyLines) << "the first update shows the state";
    EXPECT_EQ(m_owner->m_window.windowTitle(), QStringLiteral("Snapwright"));
    EXPECT_FALSE(m_tray->systemTrayIcon().icon().isNull());
    EXPECT_EQ(m_owner->m_tilesShown, 1);

    // A changed key alone changes no state: capture-state messages leave the tip as it was.
    clearHotKey(OPT_HOTKEY_FULLSCREEN);
    m_owner->m_window.setWindowTitle(QStringLiteral("other"));
    m_tray->UpdateStateIndicators(false);
    EXPECT_EQ(tip(), QStringLiteral("Snapwright 4.2 - Ready") + kKeyLines);
    EXPECT_EQ(m_owner->m_window.windowTitle(), QStringLiteral("other"));
    EXPECT_EQ(m_owner->m_tilesShown, 1);

    // A hot-key change forces the update.
    m_tray->UpdateStateIndicators(true);
    EXPECT_EQ(tip(),
        QStringLiteral("Snapwright 4.2 - Ready\n\nWindow - (Shift+Prt scr)\nRectangular Area - (Ctrl+Prt scr)\n "));
    EXPECT_EQ(m_owner->m_window.windowTitle(), QStringLiteral("Snapwright"));
    EXPECT_EQ(m_owner->m_tilesShown, 2);
}

} // namespace
