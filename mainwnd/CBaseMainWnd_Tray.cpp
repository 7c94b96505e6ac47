#include "mainwnd/CBaseMainWnd.h"

#include "mainwnd/TrayIcon.h"
#include "uikit/CommandImages.h"

#include <QSystemTrayIcon>

// The tray icon and the taskbar: the window's status as they show it. The desktop's
// taskbar has no thumbnail buttons (IsTaskbarSupported), so no taskbar support is made.

void CBaseMainWnd::SetTrayTip(const QString& title)
{
    if (m_tray)
        m_tray->SetTrayTip(title);
}

void CBaseMainWnd::UpdateStateIndicators(bool forced)
{
    if (m_tray)
        m_tray->UpdateStateIndicators(forced);
}

void CBaseMainWnd::RefreshTaskbar() { }

void CBaseMainWnd::InitTaskbarSupport() { }

const CPropsProvider& CBaseMainWnd::trayCaptureSettings() const
{
    return m_captureSettings;
}

QIcon CBaseMainWnd::commandIcon(int commandId) const
{
    return QIcon(CommandImage(commandId));
}

bool CBaseMainWnd::HasTray() const
{
    return m_tray && QSystemTrayIcon::isSystemTrayAvailable();
}
