#include "mainwnd/CBaseMainWnd.h"

#include "mainwnd/DetailManagerLink.h"
#include "mainwnd/Notifications.h"
#include "uikit/MessageBoxes.h"

// What the application object asks of its main window while the program starts.

bool CBaseMainWnd::CreateAppBar(const QRect& rect)
{
    return CreateAppBar(QString(), rect, nullptr);
}

void CBaseMainWnd::HideWindow()
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    hide();
}

void CBaseMainWnd::UpdateWindow()
{
    if (isVisible())
        repaint();
}

void CBaseMainWnd::ApplyAlwaysOnTop()
{
    SetAlwaysOnTop(IsAlwaysOnTop());
}

void CBaseMainWnd::ShowNotification(const QString& text)
{
    (void)::ShowNotification(text);
}

void CBaseMainWnd::RefreshAppearance()
{
    // The tiles' pictures and the compact size follow the new look.
    RefreshMetrics();
    m_details->OnThemeChanged();
    UpdateStateIndicators(true);
    RefreshTaskbar();
    update();
}

void CBaseMainWnd::ReportCommandLineError(const QString& text)
{
    (void)ShowWarningBox(false, text);
}
