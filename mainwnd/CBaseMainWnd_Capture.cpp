#include "mainwnd/CBaseMainWnd.h"

// The capture road as the main window drives it, and the preview windows it hosts.

void CBaseMainWnd::OnCaptureCommand(int) { }

bool CBaseMainWnd::CloseAllPreviews(bool)
{
    return true;
}

bool CBaseMainWnd::GetOutputFileName(QString&, bool, const QString&)
{
    return false;
}
