#include "mainwnd/CaptureWidget.h"

#include "app/CommandIds.h"
#include "app/WindowHelpers.h"
#include "app/config/CWorkspaceProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/config/WorkspaceOptionIds.h"
#include "details/history/CShellContextMenu.h"
#include "mainwnd/CAppBarWnd.h"
#include "mainwnd/CAppCaptionBtn.h"
#include "mainwnd/Notifications.h"
#include "mainwnd/SysCommands.h"
#include "mainwnd/WidgetMenu.h"
#include "platform/CommandUpdate.h"
#include "uikit/CAppPopupMenu.h"
#include "uikit/ModalDialogs.h"

#include <QApplication>
#include <QCursor>

namespace {

QRect ToRect(const RectValue& value)
{
    return QRect(value.left, value.top, value.right - value.left, value.bottom - value.top);
}

RectValue ToRectValue(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

} // namespace

void CCaptureWidget::ShowWidget(bool noActivate)
{
    CAppBarWnd& bar = m_owner.AppBar();
    if (!bar.isVisible())
        bar.ShowAppBar(true, noActivate);
    if (!noActivate)
        ForceForegroundWindow(&bar);
    if (bar.HiddenSide() != Floating)
        bar.FloatAppBar(false);
    CPropsProvider& settings = m_owner.CaptureSettings();
    if (!settings.GetBool(OPT_SHOW_WIDGET, true))
        settings.SetBool(OPT_SHOW_WIDGET, 1);
    SavePlacement();
    m_owner.SaveWorkspaceSettings();
}

void CCaptureWidget::HideWidget(bool turnOff)
{
    if (turnOff) {
        m_owner.AppBar().ShowAppBar(false, false);
        CPropsProvider& settings = m_owner.CaptureSettings();
        if (settings.GetBool(OPT_SHOW_WIDGET, true))
            settings.SetBool(OPT_SHOW_WIDGET, 0);
    }
    SavePlacement();
    m_owner.SaveWorkspaceSettings();
    if (!m_owner.IsSaveRunning()) {
        m_owner.ScheduleSettingsSave();
        m_owner.SaveSettingsNow();
    }
}

bool CCaptureWidget::OnSysCommand(int sysCommand)
{
    if (sysCommand == SC_MINIMIZE) {
        HideWidget(false);
        return true;
    }
    if (sysCommand != SC_CLOSE)
        return false;
    // Without a tray icon nothing would bring a hidden widget back, so it stays.
    if (!m_owner.HasTray()) {
        HideWidget(false);
        return true;
    }
    HideWidget(true);
    ShowNotification(QStringLiteral("You can access %s through the tray icon"), m_owner.AppBar().GetTitle());
    return true;
}

bool CCaptureWidget::OnCaptionButton(int id)
{
    if (id == HTCLOSE_BUTTON) {
        m_owner.PostSysCommand(SC_CLOSE);
        return true;
    }
    if (id == HTAUTOHIDE_ON_BUTTON || id == HTAUTOHIDE_OFF_BUTTON) {
        m_owner.PostCommand(ID_WIDGET_AUTOHIDE);
        return true;
    }
    return false;
}

void CCaptureWidget::ShowWidgetMenu(const QPoint& global)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    auto* menu = new CAppPopupMenu(&m_owner.AppBar());
    for (const WidgetMenuRow& row : WidgetMenuRows()) {
        if (row.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(row.text));
        const int id = row.id;
        if (row.sysCommand) {
            QObject::connect(action, &QAction::triggered, menu, [this, id] { m_owner.PostSysCommand(id); });
            continue;
        }
        platform::CommandUpdate update(id);
        m_owner.OnUpdateCommand(update);
        update.applyTo(action);
        QObject::connect(action, &QAction::triggered, menu, [this, id] { m_owner.PostCommand(id); });
    }
    menu->Show(global);
}

bool CCaptureWidget::CanAutoHide() const
{
    return QApplication::activePopupWidget() == nullptr && g_openDialogs.isEmpty() && !CShellContextMenu::IsMenuUp();
}

QRect CCaptureWidget::FirstStartRect(const QSize& compact, const QRect& workArea)
{
    const int top = workArea.top() + (workArea.height() - compact.height()) / 2;
    return QRect(QPoint(workArea.left() + workArea.width() - compact.width(), top), compact);
}

void CCaptureWidget::RestorePlacement()
{
    const CPropsProvider& settings = m_owner.CaptureSettings();
    const bool autoHide = settings.GetBool(OPT_AUTOHIDE_WIDGET, true);
    const bool removeFromTaskbar = settings.GetBool(OPT_REMOVE_FROM_TASKBAR, false);
    m_lastShown = settings.GetBool(OPT_SHOW_WIDGET, true);

    QRect floating = ToRect(m_owner.WorkspaceSettings().GetRect(WKS_WIDGET_RECT, RectValue()));
    if (floating.isEmpty()) {
        UpdateCompactSize();
        floating = FirstStartRect(m_compactSize, MonitorWorkAreaAt(QCursor::pos()));
    }
    m_owner.SetFloatingRect(floating);

    CAppBarWnd& bar = m_owner.AppBar();
    bar.SetRemoveFromTaskbar(removeFromTaskbar);
    bar.SetAutoHide(autoHide);
    if (bar.windowHandle()) {
        bar.FloatAppBar(false);
        if (bar.isVisible())
            bar.SetAlwaysOnTop(true);
    }
}

void CCaptureWidget::SavePlacement()
{
    CWorkspaceProps& workspace = m_owner.WorkspaceSettings();
    const RectValue floating = ToRectValue(m_owner.FloatingRect());
    if (workspace.GetRect(WKS_WIDGET_RECT, RectValue()) != floating)
        workspace.SetRect(WKS_WIDGET_RECT, floating);
}

bool CCaptureWidget::ShowAtStart() const
{
    return m_lastShown || !m_owner.HasTray();
}

void CCaptureWidget::StoreAutoHide(bool on)
{
    CPropsProvider& settings = m_owner.CaptureSettings();
    if (settings.GetBool(OPT_AUTOHIDE_WIDGET, true) != on)
        settings.SetBool(OPT_AUTOHIDE_WIDGET, on ? 1 : 0);
}

void CCaptureWidget::StoreRemoveFromTaskbar(bool remove)
{
    CPropsProvider& settings = m_owner.CaptureSettings();
    if (settings.GetBool(OPT_REMOVE_FROM_TASKBAR, false) != remove)
        settings.SetBool(OPT_REMOVE_FROM_TASKBAR, remove ? 1 : 0);
}
