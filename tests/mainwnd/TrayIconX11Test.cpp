#include "mainwnd/TrayIcon.h"

#include "app/CommandIds.h"
#include "mainwnd/TrayMessages.h"
#include "tests/mainwnd/TrayFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrayHost.h"
#include "tests/support/XKeyInput.h"
#include "uikit/CSysTrayPopupMenu.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QPointer>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The tray icon under a real tray host, clicked through XTEST.
class TrayIconX11Test : public traytest::TrayFixture
{
protected:
    void SetUp() override
    {
        if (!testsupport::hasX11Display())
            GTEST_SKIP() << "needs an X display";
        if (QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("version") }) != 0)
            GTEST_SKIP() << "needs xdotool";
        TrayFixture::SetUp();
    }

    // The window Qt puts into the tray for the icon, or 0 before there is one.
    static quintptr iconWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
                return widget->winId();
        }
        return 0;
    }

    // Waits until the host has embedded and shown the icon and the program has seen it
    // there (clicks reach it only then); its place on the screen.
    std::optional<QRect> waitForIcon()
    {
        std::optional<QRect> rect;
        const bool shown = testsupport::processEventsUntil([&] {
            rect = testsupport::embeddedWindowRect(iconWindow());
            return rect && !rect->isEmpty() && m_tray->systemTrayIcon().geometry() == *rect;
        });
        return shown ? rect : std::nullopt;
    }

    static bool click(QPoint at, int button)
    {
        return testsupport::xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QString::number(button) });
    }

    static CSysTrayPopupMenu* openTrayMenu()
    {
        return qobject_cast<CSysTrayPopupMenu*>(QApplication::activePopupWidget());
    }

    testsupport::TrayHost m_host;
};

TEST_F(TrayIconX11Test, IconAppearsAndALeftClickShowsTheWidget)
{
    ASSERT_TRUE(m_host.start());
    m_tray->Add();
    m_tray->UpdateStateIndicators(true);
    const std::optional<QRect> icon = waitForIcon();
    ASSERT_TRUE(icon) << "the host shows the icon";
    EXPECT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());

    ASSERT_TRUE(click(icon->center(), 1));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return m_owner->m_widgetShown == 1; }));
    EXPECT_TRUE(m_owner->m_commands.empty());
    EXPECT_EQ(openTrayMenu(), nullptr);
}

TEST_F(TrayIconX11Test, RightClickOpensTheMenuAtTheCursor)
{
    ASSERT_TRUE(m_host.start());
    m_tray->Add();
    const std::optional<QRect> icon = waitForIcon();
    ASSERT_TRUE(icon);

    ASSERT_TRUE(click(icon->center(), 3));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return openTrayMenu() && openTrayMenu()->isVisible(); }));
    CSysTrayPopupMenu* menu = openTrayMenu();
    EXPECT_EQ(menu->geometry().topLeft(), icon->center()) << "the host reserves no space, so nothing moves it";
    EXPECT_EQ(menu->actions().size(), 11);
    EXPECT_EQ(m_owner->m_menusOpened, 1);
    EXPECT_EQ(m_owner->m_widgetShown, 0);

    // A click elsewhere closes it, and the main window hears of it.
    QPointer<CSysTrayPopupMenu> open = menu;
    ASSERT_TRUE(click(QPoint(300, 700), 1));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return open.isNull(); }));
    EXPECT_EQ(m_owner->m_menusClosed, 1);
    EXPECT_TRUE(m_owner->m_commands.empty()) << "nothing was chosen";
}

TEST_F(TrayIconX11Test, ClickWhileAModalDialogIsOpenFlashesTheDialog)
{
    ASSERT_TRUE(m_host.start());
    m_tray->Add();
    const std::optional<QRect> icon = waitForIcon();
    ASSERT_TRUE(icon);

    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.resize(200, 100);
    dialog.show();
    const OpenDialogScope open(&dialog);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return dialog.isVisible(); }));

    for (int button : { 1, 3 }) {
        SCOPED_TRACE(button);
        alert = {};
        m_owner->m_widgetShown = 0;
        ASSERT_TRUE(click(icon->center(), button));
        ASSERT_TRUE(testsupport::processEventsUntil([&] { return !alert.flashes.empty(); }));
        EXPECT_EQ(alert.flashes[0].dialog, &dialog);
        EXPECT_EQ(alert.beeps, 1);
        EXPECT_EQ(m_owner->m_widgetShown, 1) << "the widget comes up with the dialog";
        EXPECT_EQ(openTrayMenu(), nullptr);
        EXPECT_EQ(m_owner->m_menusOpened, 0);
    }
}

TEST_F(TrayIconX11Test, WithoutATrayHostTheIconWaitsQuietlyForOne)
{
    ASSERT_FALSE(testsupport::traySelectionOwned()) << "no other test left a host running";
    static QStringList s_messages;
    s_messages.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
              if (type != QtDebugMsg && type != QtInfoMsg)
                  s_messages.append(text);
          });

    EXPECT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    m_tray->Add();
    m_tray->UpdateStateIndicators(true);
    EXPECT_EQ(m_tray->OnTrayNotify(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(m_owner->m_widgetShown, 1);
    EXPECT_EQ(iconWindow(), 0U) << "nothing to embed it in";

    // A host that starts later gets the icon.
    ASSERT_TRUE(m_host.start());
    EXPECT_TRUE(waitForIcon());
    qInstallMessageHandler(previous);
    EXPECT_TRUE(s_messages.isEmpty()) << s_messages.join(u'\n').toStdString();
}

} // namespace
