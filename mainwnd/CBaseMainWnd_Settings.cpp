#include "mainwnd/CBaseMainWnd.h"

#include "app/RegisteredMessages.h"
#include "app/WindowHelpers.h"
#include "app/config/CSettingsProps.h"
#include "app/config/CWorkspaceProps.h"
#include "app/config/CaptureOptionIds.h"
#include "app/options/OptionClassIds.h"
#include "app/settings/CAppProp.h"
#include "mainwnd/CHotKeyProp.h"
#include "mainwnd/DetailManagerLink.h"
#include "mainwnd/Notifications.h"
#include "platform/KeySource.h"
#include "uikit/MessageBoxes.h"
#include "platform/WaitCursor.h"

#include <QTimerEvent>

#include <array>

namespace {

constexpr quint32 kFirstHotKeyOption = 1001;
constexpr quint32 kLastHotKeyOption = 1007;

const QString kHotKeyConflictFormat = QStringLiteral(
    "The keystrokes specified for the hot key(s):\n\n%s\nhave already been registered by another "
    "application.\nPlease choose another one.\n");

} // namespace

void CBaseMainWnd::ScheduleSettingsSave()
{
    if (m_saving)
        return;
    // Marks the capture settings changed, so the save writes them.
    (void)m_captureSettings.OnPropChanged(nullptr, false);
    m_pendingSave = true;
    // A zero timer fires once the event queue has nothing else to do.
    ScheduleIdleUpdate();
}

void CBaseMainWnd::ScheduleIdleUpdate()
{
    if (!m_idleTimer.isActive())
        m_idleTimer.start(0, this);
}

void CBaseMainWnd::SaveSettingsNow()
{
    m_saving = true;
    SavePlacement();
    (void)m_captureSettings.SaveIfPath(0);
    (void)m_workspaceSettings.SaveIfPath(0);
    m_saving = false;
    m_pendingSave = false;
}

void CBaseMainWnd::OnIdleUpdateCmdUI()
{
    if (m_pendingSave)
        SaveSettingsNow();
    BroadcastIdleUpdate(this);
}

void CBaseMainWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_idleTimer.timerId()) {
        m_idleTimer.stop();
        OnIdleUpdateCmdUI();
        return;
    }
    CAppBarWnd::timerEvent(event);
}

platform::LResult CBaseMainWnd::OnPropertyChanged(CAppProp* option)
{
    if (m_saving || !option)
        return 0;
    ScheduleSettingsSave();
    const quint32 id = option->GetID();
    if (id >= kFirstHotKeyOption && id <= kLastHotKeyOption) {
        ReportHotKeyConflicts();
        UpdateStateIndicators(true);
        RefreshTaskbar();
    } else if (id == OPT_UI_COLOR_SCHEME || id == OPT_UI_ACCENT_COLOR) {
        ApplyTheme();
    } else if (id == OPT_SHOW_WIDGET) {
        const bool show = option->GetBool();
        if (show != m_lastShownState) {
            if (show) {
                ShowWidget(true);
                update();
            } else {
                HideWidget(true);
            }
            m_lastShownState = show;
        }
    } else if (id == OPT_AUTOHIDE_WIDGET) {
        SetAutoHide(option->GetBool());
    } else if (id == OPT_REMOVE_FROM_TASKBAR) {
        if (m_details->AllowTaskbarChange(option->GetBool()))
            SetRemoveFromTaskbar(option->GetBool());
    } else if (id == OPT_SHOW_NOTIFICATIONS) {
        CloseNotification();
    }
    return 0;
}

void CBaseMainWnd::OnProfileLoaded()
{
    m_details->RefreshOptions();
    // Hot keys and the theme are applied once below, not once per option.
    static constexpr std::array<quint32, 9> kApplyLater = { 1001, 1002, 1003, 1004, 1005, 1006, 1007,
        OPT_UI_COLOR_SCHEME, OPT_UI_ACCENT_COLOR };
    m_captureSettings.ForEachProp(
        [this](CAppProp* option) {
            (void)platform::sendMessage(handle(), BCGM_PROPERTYCHANGED, platform::WParam(option->GetID()),
                platform::LParam(reinterpret_cast<quintptr>(option)));
        },
        kApplyLater);
    ReportHotKeyConflicts();
    UpdateStateIndicators(true);
    RefreshTaskbar();
    ApplyTheme();
}

platform::LResult CBaseMainWnd::OnReloadProfile()
{
    const platform::WaitCursor wait;
    const QString profile = m_captureSettings.GetCurrentProfileName();
    (void)m_captureSettings.Load(m_captureSettings.GetPath());
    // Sends WM_PROFILE_NAME_CHANGED and WM_PROFILE_LOADED, even with the name unchanged.
    (void)m_captureSettings.SwitchProfile(profile, false, true);
    return 0;
}

platform::LResult CBaseMainWnd::OnProfileLoadedMessage()
{
    const platform::WaitCursor wait;
    OnProfileLoaded();
    return 0;
}

platform::LResult CBaseMainWnd::OnProfileNameChanged()
{
    SetProfileText(m_captureSettings.GetCurrentProfileName());
    return 0;
}

void CBaseMainWnd::SetProfileText(const QString& profileName)
{
    m_details->SetProfileText(profileName);
}

void CBaseMainWnd::ReportHotKeyConflicts()
{
    QString conflicts;
    RegisterHotKeys(conflicts);
    if (!conflicts.isEmpty())
        (void)ShowWarningBox(true, kHotKeyConflictFormat, conflicts);
    UpdateWidgetCaptions();
}

void CBaseMainWnd::RegisterHotKeyChecked(quint32 optionId, QString& conflicts)
{
    const PropRef found(m_captureSettings.FindProp(optionId));
    auto* option = dynamic_cast<CHotKeyProp*>(found.get());
    if (!option)
        return;
    if (option->Register(handle()) || option->GetLastError() != platform::ERROR_HOTKEY_ALREADY_REGISTERED)
        return;
    conflicts += QStringLiteral("    \"%1\"   - (%2)\n").arg(option->GetName(), option->FormatValue());
    option->Unregister();
    // Left without a key, the option is not reported again at the next registration.
    option->InitHotKey(CAppHotKey());
}
