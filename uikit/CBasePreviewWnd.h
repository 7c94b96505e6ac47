#pragma once

#include "platform/MessageTarget.h"

class QWidget;

// What the main window needs of a capture preview frame: it creates, lists, shows and
// deletes them. The frame window belongs to the object and goes with it. UI thread only.
class CBasePreviewWnd
{
public:
    virtual ~CBasePreviewWnd() = default;

    // The owner window, the capture session and the captured image are all set.
    [[nodiscard]] virtual bool IsReady() const = 0;
    // Creates the frame window; false when any part of it fails.
    virtual bool CreatePreview() = 0;
    // Whether the window may close now.
    [[nodiscard]] virtual bool CanClose() = 0;
    // The frame window, null before CreatePreview.
    [[nodiscard]] virtual QWidget* Frame() const = 0;
    // The frame's message handle, Null before CreatePreview.
    [[nodiscard]] virtual platform::WindowHandle Handle() const = 0;
};
