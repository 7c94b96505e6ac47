#pragma once

#include "platform/MessageTarget.h"

#include <QString>

class CCaptureSession;

namespace Common {
class CGDib;
}

namespace platform {
class SyncEvent;
}

// What the preview frame uses of the capture session whose decision is pending: its
// image, its two events and its names. The session's worker waits on the events while
// the frame holds this; the frame sets one of them and forgets the rest.
struct PreviewSession
{
    Common::CGDib* image = nullptr;
    platform::SyncEvent* continueEvent = nullptr;
    platform::SyncEvent* cancelEvent = nullptr;
    // The name of the reserved output file without its extension.
    QString outputBaseName;
    // The main window, which takes the frame's tab-row commands.
    platform::WindowHandle ownerWindow = platform::WindowHandle::Null;

    [[nodiscard]] static PreviewSession Of(CCaptureSession& session);
};
