#include "preview/PreviewWindows.h"

#include "preview/CSwPreviewWnd.h"

void InstallPreviewWindows()
{
    InstalledPreviewWindowFactory() = [](CCaptureSession& session, PreviewWindowClose close) {
        return std::make_unique<CSwPreviewWnd>(PreviewSession::Of(session), std::move(close));
    };
}
