#include "mainwnd/Notifications.h"

#include "app/CommandIds.h"
#include "app/HashMessageText.h"
#include "app/config/CaptureOptionIds.h"
#include "tests/mainwnd/NotificationTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kFinished = QStringLiteral("The capturing has been finished");
const QString kCanceled = QStringLiteral("The capturing has been canceled");

class NotificationsTest : public ::testing::Test, public notificationtest::NotificationFixture
{
protected:
    void SetUp() override { SetUpNotifications(); }
    void TearDown() override { TearDownNotifications(); }
};

TEST_F(NotificationsTest, SuppressedMessagesStillSucceed)
{
    struct Row
    {
        const char* name;
        bool quiet;
        bool option;
        QString text;
        bool hidden; // on the do-not-show list
        bool shown;
    };
    const Row rows[] = {
        { "shown", false, true, kFinished, false, true },
        { "quiet", true, true, kFinished, false, false },
        { "option off", false, false, kFinished, false, false },
        { "empty text", false, true, QString(), false, false },
        { "on the do-not-show list", false, true, kFinished, true, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CWorkspaceProps workspace;
        ASSERT_TRUE(workspace.Init(m_dir.filePath(QString::fromUtf8(row.name) + QStringLiteral(".xml")),
            QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0")));
        if (row.hidden)
            workspace.rememberNotifyHash(HashMessageText(kFinished));
        SetNotificationSettings(m_capture.get(), &workspace);
        g_quietMode = row.quiet;
        ASSERT_TRUE(m_capture->SetBool(OPT_SHOW_NOTIFICATIONS, row.option ? 1 : 0));

        EXPECT_TRUE(ShowNotificationText(kFinished, row.text, 1));
        EXPECT_EQ(onScreen() != nullptr, row.shown);
        QPointer<CNotificationPopup> popup = onScreen();
        CloseNotification();
        EXPECT_TRUE(gone(popup));
    }
}

TEST_F(NotificationsTest, OptionMissingOrNoSettingsCountsAsOff)
{
    CPropsProvider noOptions;
    SetNotificationSettings(&noOptions, m_workspace.get());
    EXPECT_TRUE(ShowNotification(kFinished));
    EXPECT_EQ(onScreen(), nullptr);
    SetNotificationSettings(nullptr, nullptr);
    EXPECT_TRUE(ShowNotification(kFinished));
    EXPECT_EQ(onScreen(), nullptr);
}

TEST_F(NotificationsTest, MessageIsFormattedUnderTheProductNameAndKeyedByItsFormat)
{
    ASSERT_TRUE(ShowNotification(QStringLiteral("The %s has been started"), QStringLiteral("Veltor Snapwright")));
    CNotificationPopup* popup = onScreen();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetText(), QStringLiteral("Veltor Snapwright\n\nThe Veltor Snapwright has been started"));
    EXPECT_EQ(popup->GetKey(), QStringLiteral("The %s has been started"));
    EXPECT_EQ(popup->GetLinkText(), QStringLiteral("Don't show this message again"));
    EXPECT_EQ(popup->GetIconId(), 151);
    EXPECT_EQ(popup->parentWidget(), &m_host.m_window);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->m_animationType, CNotificationPopup::kSlideAnimation);
    EXPECT_EQ(popup->m_animationSpeed, 20);
    EXPECT_EQ(popup->m_transparency, 200);
    EXPECT_EQ(popup->m_autoCloseTime, 3000);
    EXPECT_TRUE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(NotificationsTest, KindChoosesTheIcon)
{
    const std::pair<int, int> rows[] = { { 1, 151 }, { 2, 152 }, { 3, 150 }, { 4, 149 }, { 0, 0 }, { 5, 0 } };
    for (const auto& [kind, icon] : rows) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(ShowNotificationText(kFinished, kFinished, kind));
        ASSERT_NE(onScreen(), nullptr);
        EXPECT_EQ(onScreen()->GetIconId(), icon);
    }
}

TEST_F(NotificationsTest, DontShowAgainHidesThatMessageOnlyAndForGood)
{
    ASSERT_TRUE(ShowNotification(kFinished));
    QPointer<CNotificationPopup> popup = onScreen();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->GetLinkRect().center());
    EXPECT_TRUE(gone(popup));
    EXPECT_EQ(m_workspace->GetDoNotNotifyHashes(), std::vector<quint32> { HashMessageText(kFinished) });
    EXPECT_TRUE(m_workspace->IsDirty()) << "the next save writes the list";

    EXPECT_TRUE(ShowNotification(kFinished));
    EXPECT_EQ(onScreen(), nullptr);
    EXPECT_TRUE(ShowNotification(kCanceled));
    EXPECT_NE(onScreen(), nullptr) << "another message is still shown";

    ASSERT_TRUE(m_workspace->Flush());
    EXPECT_TRUE(reloadedWorkspaceHides(kFinished));
    EXPECT_FALSE(reloadedWorkspaceHides(kCanceled));
}

TEST_F(NotificationsTest, OtherCommandsOnlyLeaveThePopupAsItIs)
{
    ASSERT_TRUE(ShowNotification(kFinished));
    CNotificationPopup* popup = onScreen();
    popup->OnCommand(101);
    EXPECT_EQ(onScreen(), popup);
    EXPECT_TRUE(m_workspace->GetDoNotNotifyHashes().empty());
}

TEST_F(NotificationsTest, NewerNotificationReplacesTheOldOneWithoutSliding)
{
    ASSERT_TRUE(ShowNotification(kFinished));
    QPointer<CNotificationPopup> first = onScreen();
    ASSERT_TRUE(ShowNotification(kCanceled));
    CNotificationPopup* second = onScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->GetKey(), kCanceled);
    EXPECT_EQ(second->m_animationType, CNotificationPopup::kNoAnimation);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_animationType, CNotificationPopup::kNoAnimation);
    EXPECT_TRUE(gone(first));
    EXPECT_EQ(onScreen(), second);
    int visible = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        visible += qobject_cast<CNotificationPopup*>(widget) && widget->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

TEST_F(NotificationsTest, ClosesThreeSecondsAfterShowingOnItsClock)
{
    ASSERT_TRUE(ShowNotification(kFinished));
    QPointer<CNotificationPopup> popup = onScreen();
    m_now += 2999;
    popup->OnTimer(CNotificationPopup::kTopmostTimer);
    EXPECT_EQ(onScreen(), popup.data());
    m_now += 1;
    // Its own 100 ms timer notices.
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return onScreen() == nullptr; }));
    EXPECT_TRUE(gone(popup));
}

TEST_F(NotificationsTest, CloseNotificationClosesThePopupOnScreen)
{
    CloseNotification(); // none on screen: nothing to do
    ASSERT_TRUE(ShowNotification(kFinished));
    QPointer<CNotificationPopup> popup = onScreen();
    CloseNotification();
    EXPECT_EQ(onScreen(), nullptr);
    EXPECT_TRUE(gone(popup));
}

TEST_F(NotificationsTest, DoubleClickBringsUpTheWidgetOrTheHistory)
{
    struct Row
    {
        const char* name;
        bool slideHide;
        bool historyEnabled;
        int trayClicks;
        QList<int> commands;
        int widgetShown;
    };
    const Row rows[] = {
        { "sliding widget: as a tray click", true, true, 1, {}, 0 },
        { "history enabled", false, true, 0, { ID_SHOW_HISTORY }, 0 },
        { "history refused", false, false, 0, {}, 1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        notificationtest::FakeHost host;
        host.m_slideHide = row.slideHide;
        if (row.historyEnabled)
            host.m_enabled = { ID_SHOW_HISTORY };
        SetNotificationHost(&host);
        ASSERT_TRUE(ShowNotification(kFinished));
        QPointer<CNotificationPopup> popup = onScreen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        QTest::mouseDClick(popup, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(testsupport::processEventsUntil([&] { return host.m_trayNotifies.size() >= row.trayClicks; }));
        EXPECT_EQ(host.m_trayNotifies.size(), row.trayClicks);
        if (row.trayClicks) {
            EXPECT_EQ(host.m_trayNotifies.front().second, WM_LBUTTONDOWN);
        }
        EXPECT_EQ(host.m_commands, row.commands);
        EXPECT_EQ(host.m_widgetShown, row.widgetShown);
        CloseNotification();
        EXPECT_TRUE(gone(popup));
        SetNotificationHost(&m_host);
    }
}

} // namespace
