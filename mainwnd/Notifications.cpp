#include "mainwnd/Notifications.h"

#include "app/HashMessageText.h"
#include "app/config/CWorkspaceProps.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/CNotificationPopup.h"
#include "mainwnd/NotificationHost.h"
#include "platform/VersionNumbers.h"
#include "platform/x11/ClientWindows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int kSlideSpeed = 20;
constexpr int kTransparency = 200;
constexpr int kAutoCloseTime = 3000;

// The X windows of popups closed for a grab that may still be on screen: each popup and
// the frame that held it.
std::vector<quintptr> s_leavingScreen;
} // namespace

bool ShowNotificationText(const QString& key, const QString& text, int kind)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    if (g_quietMode || text.isEmpty())
        return true;
    const CPropsProvider* capture = NotificationCaptureSettings();
    if (!capture || !capture->GetBool(OPT_SHOW_NOTIFICATIONS, false))
        return true;
    const CWorkspaceProps* workspace = NotificationWorkspaceSettings();
    if (workspace && workspace->containsNotifyHash(HashMessageText(key)))
        return true;

    const QString shown = QStringLiteral("%1\n\n%2").arg(QString::fromUtf8(platform::kProductName), text);
    auto popup = std::make_unique<CNotificationPopup>(key, shown, kind);
    popup->m_animationType = CNotificationPopup::kSlideAnimation;
    popup->m_animationSpeed = kSlideSpeed;
    popup->m_transparency = kTransparency;
    popup->m_autoCloseTime = kAutoCloseTime;
    if (CNotificationPopup* previous = CNotificationPopup::OnScreen()) {
        // A newer message takes the old one's place at once, without sliding.
        previous->m_animationType = CNotificationPopup::kNoAnimation;
        popup->m_animationType = CNotificationPopup::kNoAnimation;
        previous->close();
    }
    NotificationHost* host = GetNotificationHost();
    if (!popup->Create(host ? host->hostWindow() : nullptr))
        return false;
    (void)popup.release(); // it deletes itself when it closes
    return true;
}

void CloseNotification()
{
    if (CNotificationPopup* popup = CNotificationPopup::OnScreen()) {
        popup->hide();
        popup->close();
    }
}

bool CloseNotificationForGrab()
{
    if (CNotificationPopup* popup = CNotificationPopup::OnScreen()) {
        const auto window = quintptr(popup->winId());
        s_leavingScreen.push_back(window);
        s_leavingScreen.push_back(platform::x11::topLevelHolding(window));
        CloseNotification();
        // The unmap reaches the server before anything is asked of it.
        QGuiApplication::sync();
    }
    std::erase_if(s_leavingScreen, [](quintptr window) { return !platform::x11::isViewable(window); });
    return !s_leavingScreen.empty();
}
