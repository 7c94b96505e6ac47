#include "mainwnd/CBaseMainWnd.h"

// The tray icon and the taskbar: the window's status as they show it. The desktop's
// taskbar has no thumbnail buttons (IsTaskbarSupported), so no taskbar support is made.

void CBaseMainWnd::AddTrayIcon() { }

platform::LResult CBaseMainWnd::OnTrayNotify(platform::LParam)
{
    return 0;
}

QString CBaseMainWnd::GetStatusTitle() const
{
    return QStringLiteral("%1 - Ready").arg(GetTitle());
}

void CBaseMainWnd::SetTrayTip(const QString&) { }

void CBaseMainWnd::UpdateStateIndicators(bool) { }

void CBaseMainWnd::RefreshTaskbar() { }

void CBaseMainWnd::InitTaskbarSupport() { }
