#include "mainwnd/CBaseMainWnd.h"

#include "app/config/CSettingsProps.h"
#include "app/config/CWorkspaceProps.h"
#include "mainwnd/DetailManagerLink.h"
#include "platform/Folders.h"
#include "uikit/MessageBoxes.h"

// The main window as the detail windows' host, and the road of saved captures into
// the capture history.

void CBaseMainWnd::AddToHistory(const QString& path)
{
    // A start that ends after its capture would make the history window only to list it.
    if (CapturesOnceAndEnds())
        m_details->RecordInHistoryFile(path);
    else
        m_details->AddToHistory(path);
}

const CPropsProvider* CBaseMainWnd::GetCaptureSettings() const
{
    return &m_captureSettings;
}

CPropsProvider* CBaseMainWnd::GetWorkspaceSettings()
{
    return &m_workspaceSettings;
}

QString CBaseMainWnd::GetApplicationDataFolder() const
{
    return platform::folders::applicationData();
}

// The history reports each unreadable file once; the box itself stays away under "quiet".
void CBaseMainWnd::ReportProblem(const QString& text)
{
    (void)ShowWarningBox(false, text);
}
