#include "platform/x11/ClipboardManager.h"

#include "platform/x11/XDisplay.h"

#include <X11/Xlib.h>

namespace platform::x11 {

bool clipboardManagerRunning()
{
    Display* display = qtDisplay();
    if (!display)
        return false;
    // Only asked for, not made: a display where the name was never made has no manager.
    const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", True);
    return manager != None && XGetSelectionOwner(display, manager) != None;
}

} // namespace platform::x11
