#include "mainwnd/CBaseMainWnd.h"

#include "app/CZelApp.h"
#include "app/CommandIds.h"
#include "app/config/CSettingsProps.h"
#include "app/config/CWorkspaceProps.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/AppBarCaption.h"
#include "mainwnd/CAppCaptionBtn.h"
#include "mainwnd/CommandEnabling.h"
#include "mainwnd/DetailManagerLink.h"
#include "mainwnd/SysCommands.h"
#include "mainwnd/WidgetMenu.h"
#include "mainwnd/WidgetPainting.h"
#include "platform/CommandUpdate.h"
#include "platform/kit/VisualManager.h"

#include <QPainter>
#include <QWindow>

// The capture widget's side of the main window: the window shows, hides, paints and
// places itself through its CCaptureWidget.

void CBaseMainWnd::ShowWidget(bool withoutActivation)
{
    // Not even behind a message box: it would only be in the way of the grab.
    if (CapturesOnceAndEnds())
        return;
    m_widget.ShowWidget(withoutActivation);
}

void CBaseMainWnd::HideWidget(bool turnOptionOff)
{
    m_widget.HideWidget(turnOptionOff);
}

bool CBaseMainWnd::ShowDetailWindow(int index)
{
    return m_details->Show(index);
}

void CBaseMainWnd::RestorePlacement()
{
    m_lastShownState = m_captureSettings.GetBool(OPT_SHOW_WIDGET, true);
    m_details->LoadPlacement();
    m_widget.RestorePlacement();
}

void CBaseMainWnd::SavePlacement()
{
    m_details->SavePlacement();
    m_widget.SavePlacement();
}

bool CBaseMainWnd::CreateWidgetControls()
{
    if (!m_widget.CreateWidgetControls())
        return false;
    m_widget.OnIconSizeChanged(Metrics().smallIcon);
    UpdateWidgetCaptions();
    return true;
}

void CBaseMainWnd::UpdateWidgetCaptions()
{
    m_widget.UpdateWidgetCaptions();
}

void CBaseMainWnd::ShowTilesControl()
{
    CButtonsMenuCtrl* tiles = m_widget.Tiles();
    if (!tiles || (tiles->isVisible() && isVisible()))
        return;
    tiles->setAttribute(Qt::WA_ShowWithoutActivating);
    tiles->show();
}

void CBaseMainWnd::RefreshMetrics()
{
    CAppBarWnd::RefreshMetrics();
    // The metrics change with the style and the screen: the tiles follow.
    if (!m_widget.Tiles())
        return;
    m_widget.OnIconSizeChanged(Metrics().smallIcon);
    m_widget.UpdateCompactSize();
    m_widget.ApplyWidgetSize();
}

void CBaseMainWnd::RefreshCaptionButtons(bool redraw)
{
    const WidgetCaptionButton close = WidgetCloseButton();
    const WidgetCaptionButton autoHide = WidgetAutoHideButton(IsAutoHideOn());
    m_captionButtons = { CAppCaptionBtn(close.id, close.toolTip), CAppCaptionBtn(autoHide.id, autoHide.toolTip) };
    if (redraw) {
        appbar::LayoutCaptionButtons(m_captionButtons, size(), Metrics());
        update();
    }
}

bool CBaseMainWnd::OnCaptionButton(int hit)
{
    return m_widget.OnCaptionButton(hit);
}

void CBaseMainWnd::ShowWidgetMenu(int x, int y)
{
    m_widget.ShowWidgetMenu(QPoint(x, y));
}

bool CBaseMainWnd::CanAutoHide() const
{
    return !m_trayMenuOpen && m_widget.CanAutoHide();
}

bool CBaseMainWnd::SetAutoHide(bool on)
{
    const bool result = CAppBarWnd::SetAutoHide(on);
    m_widget.StoreAutoHide(on);
    return result;
}

void CBaseMainWnd::SetRemoveFromTaskbar(bool remove)
{
    CAppBarWnd::SetRemoveFromTaskbar(remove);
    m_widget.StoreRemoveFromTaskbar(remove);
    RefreshCaptionButtons(true);
}

void CBaseMainWnd::PostSysCommand(int sysCommand)
{
    (void)platform::postMessage(handle(), WM_SYSCOMMAND, platform::WParam(sysCommand));
}

void CBaseMainWnd::OnSysCommand(int sysCommand)
{
    if (m_widget.OnSysCommand(sysCommand))
        return;
    if (sysCommand == SC_MOVE && windowHandle())
        (void)windowHandle()->startSystemMove();
}

void CBaseMainWnd::OnUpdateCommand(platform::CommandUpdate& update)
{
    switch (update.commandId()) {
    case ID_WIDGET_AUTOHIDE:
        update.setCheck(IsAutoHideOn() ? 1 : 0);
        break;
    case ID_WIDGET_NO_TASKBAR:
        update.setCheck(IsRemovedFromTaskbar() ? 1 : 0);
        break;
    default:
        if (update.commandId() >= ID_MAIN_FIRST && update.commandId() <= ID_MAIN_LAST)
            OnUpdateMainCommands(update);
        break;
    }
}

void CBaseMainWnd::SaveWorkspaceSettings()
{
    (void)m_workspaceSettings.SaveIfPath(0);
}

void CBaseMainWnd::paintEvent(QPaintEvent* event)
{
    CAppBarWnd::paintEvent(event);
    if (HiddenSide() != Floating)
        return;
    QPainter painter(this);
    DrawWidget(painter, appbar::ClientRect(size(), Metrics()), WidgetPaintMetricsOf(this));
}

void CBaseMainWnd::DrawCaptionText(QPainter& painter, const QRect& rect, bool)
{
    DrawWidgetCaptionText(painter, rect, m_productName, platform::kit::visualManager().colors().caption, font(),
        layoutDirection() == Qt::RightToLeft);
}

void CBaseMainWnd::resizeEvent(QResizeEvent* event)
{
    CAppBarWnd::resizeEvent(event);
    m_widget.UpdateCompactSize();
    setMinimumSize(m_widget.CompactSize());
    m_widget.InvalidateWidgetControls();
}

void CBaseMainWnd::ApplyTheme()
{
    // The application installs the theme and has this window refresh its appearance.
    if (CZelApp* app = CZelApp::Instance())
        app->ApplyTheme();
}
