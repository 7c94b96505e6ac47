#include "mainwnd/CBaseMainWnd.h"

#include "app/config/CSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/DetailManagerLink.h"

// The capture widget's side of the main window: the window itself shows and hides
// here; its tiles, captions and placement are the widget's.

void CBaseMainWnd::ShowWidget(bool withoutActivation)
{
    ShowAppBar(true, withoutActivation);
}

void CBaseMainWnd::HideWidget(bool)
{
    ShowAppBar(false, true);
}

bool CBaseMainWnd::ShowDetailWindow(int index)
{
    return m_details->Show(index);
}

void CBaseMainWnd::RestorePlacement()
{
    m_lastShownState = m_captureSettings.GetBool(OPT_SHOW_WIDGET, true);
    m_details->LoadPlacement();
}

void CBaseMainWnd::SavePlacement()
{
    m_details->SavePlacement();
}

bool CBaseMainWnd::CreateWidgetControls()
{
    return true;
}

void CBaseMainWnd::UpdateWidgetCaptions() { }

void CBaseMainWnd::ApplyTheme()
{
    m_details->OnThemeChanged();
}
