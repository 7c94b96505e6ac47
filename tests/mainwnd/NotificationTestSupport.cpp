#include "tests/mainwnd/NotificationTestSupport.h"

#include "app/HashMessageText.h"
#include "app/RegisteredMessages.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/Notifications.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>

namespace notificationtest {

platform::LResult FakeHost::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam)
{
    if (id == WM_TRAY_NOTIFY)
        m_trayNotifies.append({ wParam, lParam });
    return 0;
}

void NotificationFixture::SetUpNotifications()
{
    m_capture = std::make_unique<CCapSettingsProps>(QStringLiteral("Veltor Snapwright"), CapSettingsFactories {});
    ASSERT_TRUE(m_capture->Init(
        m_dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0")));
    ASSERT_TRUE(m_capture->SetBool(OPT_SHOW_NOTIFICATIONS, 1));
    m_workspace = std::make_unique<CWorkspaceProps>();
    ASSERT_TRUE(m_workspace->Init(workspacePath(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0")));
    SetNotificationSettings(m_capture.get(), m_workspace.get());
    SetNotificationHost(&m_host);
    CNotificationPopup::SetClock([this] { return m_now; });
    g_quietMode = false;
}

void NotificationFixture::TearDownNotifications()
{
    QPointer<CNotificationPopup> last = onScreen();
    CloseNotification();
    EXPECT_TRUE(gone(last));
    CNotificationPopup::SetClock({});
    SetNotificationHost(nullptr);
    SetNotificationSettings(nullptr, nullptr);
    g_quietMode = false;
}

bool NotificationFixture::gone(const QPointer<CNotificationPopup>& popup)
{
    return testsupport::processEventsUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return popup.isNull();
    });
}

bool NotificationFixture::reloadedWorkspaceHides(const QString& key) const
{
    CWorkspaceProps reloaded;
    return reloaded.Init(workspacePath(), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"))
        && reloaded.containsNotifyHash(HashMessageText(key));
}

} // namespace notificationtest
