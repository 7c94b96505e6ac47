#pragma once

#include "capture/CaptureOptions.h"
#include "platform/MessageTarget.h"

#include <QString>

#include <memory>

namespace Common {
class CGDib;
}

namespace capture {

class PrintPrompts;

// What the capture engine needs of the main window that owns it. The main window
// implements it; every call comes on the UI thread. The session's worker reaches the
// main window only through messages to window().
class CaptureOwner
{
public:
    virtual ~CaptureOwner() = default;

    // The window that receives the session's messages.
    [[nodiscard]] virtual platform::WindowHandle window() const = 0;
    // The options of the current profile, read now.
    [[nodiscard]] virtual CaptureOptions captureOptions() const = 0;
    // The image the area selection cut from its frozen screen copy; it moves to the
    // caller, so no two sessions take it.
    [[nodiscard]] virtual std::unique_ptr<Common::CGDib> takePendingImage() = 0;
    // The main window's file naming (`GetOutputFileName`): true with the final path.
    virtual bool GetOutputFileName(QString& path, bool automatic, const QString& title) = 0;
    // The print dialogs, shown on the UI thread; null when printing asks nothing.
    [[nodiscard]] virtual PrintPrompts* printPrompts() = 0;
    // Closes a preview window whose session is being stopped.
    virtual void destroyPreviewWindow(platform::WindowHandle preview) = 0;
};

} // namespace capture
