#pragma once

#include <functional>
#include <memory>

class CBasePreviewWnd;
class CCaptureSession;

// How a preview frame asks its owner to remove and delete it; the owner may do so at once,
// so the frame calls it only once its own handlers have returned.
using PreviewWindowClose = std::function<void(CBasePreviewWnd*)>;
// Makes the preview frame of a capture session, not yet created. The preview library
// installs one at start-up; without it the main window makes no preview and the capture
// goes on as without one.
using PreviewWindowFactory = std::function<std::unique_ptr<CBasePreviewWnd>(CCaptureSession&, PreviewWindowClose)>;

// The installed factory. UI thread only.
inline PreviewWindowFactory& InstalledPreviewWindowFactory()
{
    static PreviewWindowFactory factory;
    return factory;
}
