#include "preview/PreviewWindows.h"

#include "preview/CSwPreviewWnd.h"

#include "app/CZelApp.h"
#include "app/config/CPreviewProps.h"

void InstallPreviewWindows()
{
    InstalledPreviewWindowFactory() = [](CCaptureSession& session, PreviewWindowClose close) {
        CZelApp* app = CZelApp::Instance();
        return std::make_unique<CSwPreviewWnd>(
            PreviewSession::Of(session), std::move(close), app != nullptr ? app->GetPreviewSettings() : nullptr);
    };
}
