#include "mainwnd/CWin7TaskbarSupport.h"

// Every operation needs the system's taskbar list first. X11 desktops offer none, so
// each one fails here, as it does wherever the list cannot be created.

bool IsTaskbarSupported()
{
    return false;
}

CWin7TaskbarSupport::CWin7TaskbarSupport() = default;

CWin7TaskbarSupport::~CWin7TaskbarSupport() = default;

bool CWin7TaskbarSupport::Attach(
    QWidget*, const std::vector<int>&, const std::array<int, 3>&, ThumbnailMaker, TaskCallback)
{
    return false;
}

HRESULT CWin7TaskbarSupport::AddThumbnailButtons(bool)
{
    return E_FAIL;
}

bool CWin7TaskbarSupport::UpdateThumbnailButtons(bool)
{
    return false;
}

HRESULT CWin7TaskbarSupport::SetLivePreview()
{
    return E_FAIL;
}

bool CWin7TaskbarSupport::SetProgressState(int)
{
    return false;
}
