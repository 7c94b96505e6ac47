#include "mainwnd/CBaseMainWnd.h"

#include "app/CommandIds.h"
#include "app/config/CSettingsProps.h"
#include "app/config/CWorkspaceProps.h"
#include "details/info/CAppAbout.h"
#include "details/update/RunUpdateWizard.h"
#include "mainwnd/CWin7TaskbarSupport.h"
#include "mainwnd/CommandEnabling.h"
#include "mainwnd/ShellCommands.h"
#include "mainwnd/TrayTip.h"
#include "uikit/ModalDialogs.h"

// Commands of the shared update range are refused while their update handler disables
// them, as a menu would refuse them; the two widget toggles have handlers of their own.
void CBaseMainWnd::OnCommand(int command, quint64 outcomeTo)
{
    const bool capture = IsCaptureCommand(command);
    const bool queuedCapture = capture && m_captureCommandsQueued > 0;
    if (queuedCapture)
        --m_captureCommandsQueued;
    if (command < ID_MAIN_FIRST || command > ID_MAIN_LAST || ::IsCommandEnabled(command))
        OnCommandMessage(command, outcomeTo);
    else if (capture)
        OnCaptureRefused(outcomeTo);
    // Taken on or refused, the command no longer holds a "justnow" exit back.
    if (queuedCapture)
        ExitWhenNoCaptureLeft();
}

void CBaseMainWnd::OnCommandMessage(int command, quint64 outcomeTo)
{
    switch (command) {
    case ID_WIDGET_AUTOHIDE:
        SetAutoHide(!IsAutoHideOn());
        ScheduleSettingsSave();
        break;
    case ID_WIDGET_NO_TASKBAR:
        SetRemoveFromTaskbar(!IsRemovedFromTaskbar());
        ScheduleSettingsSave();
        break;
    case ID_CAPTURE_FULLSCREEN:
    case ID_CAPTURE_RECT:
    case ID_CAPTURE_WINDOW:
        OnCaptureCommand(command, outcomeTo);
        break;
    case ID_SHOW_OPTIONS:
        (void)ShowDetailWindow(0);
        break;
    case ID_SHOW_WIDGET:
        ShowWidget(false);
        ScheduleSettingsSave();
        break;
    case ID_SHOW_HISTORY:
        (void)ShowDetailWindow(1);
        break;
    case ID_SHOW_INFO:
        (void)ShowDetailWindow(2);
        break;
    case ID_HELP_CONTENTS:
        OpenHelpContents(this);
        break;
    case ID_SHOW_ABOUT: {
        CAppAbout about(this);
        (void)about.DoModal();
        break;
    }
    case ID_CHECK_UPDATES:
        RunUpdateWizard(this, ReadUpdateSettings(&m_workspaceSettings));
        break;
    case ID_CONTACT_US:
        (void)ContactUs(m_captureSettings.GetProductName());
        break;
    case ID_LICENSE_TEXT:
        (void)OpenLicenseText();
        break;
    case ID_SYSTEM_INFO:
        (void)RunSystemInfo();
        break;
    case ID_EXIT_APP:
        (void)ExitApplication();
        break;
    default:
        break;
    }
}

void CBaseMainWnd::PostCommand(int command)
{
    PostCaptureCommand(command, 0);
}

void CBaseMainWnd::PostCaptureCommand(int command, quint64 outcomeTo)
{
    if (platform::postMessage(handle(), WM_COMMAND, platform::WParam(command), platform::LParam(outcomeTo))) {
        if (IsCaptureCommand(command))
            ++m_captureCommandsQueued;
    } else if (IsCaptureCommand(command)) {
        OnCaptureRefused(outcomeTo);
    }
}

bool CBaseMainWnd::IsCommandEnabled(int commandId)
{
    return ::IsCommandEnabled(commandId);
}

void CBaseMainWnd::OnHotKey(quint32 hotKeyId)
{
    if (const int command = m_hotKeyDispatch.OnHotKey(hotKeyId))
        PostCommand(command);
}

void CBaseMainWnd::OnModalStateChanged(bool opened)
{
    if (opened && g_openDialogs.size() == 1) {
        m_minimizedAtModal = isMinimized();
        ShowWidget(false);
        // The thumbnail buttons disappear while a dialog is open.
        m_savedTaskbarCommands = m_taskbarCommandsOn;
        if (m_taskbarSupport && m_taskbarCommandsOn) {
            m_taskbarCommandsOn = false;
            RefreshTaskbar();
        }
    } else if (!opened && g_openDialogs.isEmpty()) {
        if (m_minimizedAtModal)
            HideWidget(false);
        if (m_taskbarSupport && m_savedTaskbarCommands != m_taskbarCommandsOn) {
            m_taskbarCommandsOn = m_savedTaskbarCommands;
            RefreshTaskbar();
        }
    }
    SetTrayTip(GetStatusTitle(GetTitle()));
    // The tiles follow the guard at once, not at the next change that asks for a save.
    ScheduleIdleUpdate();
}
