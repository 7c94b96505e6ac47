#pragma once

#include <optional>

class QWindow;

namespace platform::x11 {

// EWMH hints of the program's own top-level windows, on Qt's own X connection so they
// stay ordered with Qt's requests. Every function fails cleanly (false or nullopt)
// without an X display or a native window. UI thread only.

// Adds or removes _NET_WM_STATE_SKIP_TASKBAR: written on an unmapped window, asked of
// the window manager for a mapped one.
bool setSkipTaskbar(QWindow* window, bool skip);
// Whether _NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR.
[[nodiscard]] std::optional<bool> isSkipTaskbar(QWindow* window);

// Adds or removes _NET_WM_STATE_ABOVE (always on top), as for the taskbar state.
bool setKeepAbove(QWindow* window, bool above);
[[nodiscard]] std::optional<bool> isKeepAbove(QWindow* window);

// Asks the window manager to put the window above its siblings as a pager would
// (_NET_RESTACK_WINDOW): window managers refuse restacking that an application asks
// for itself.
bool requestRaise(QWindow* window);

// Asks the window manager to activate the window as a pager would, which focus-stealing
// prevention lets through; the answer comes later, if at all.
bool requestActivation(QWindow* window);

// Sets or clears the urgency hint of WM_HINTS, which the window keeps whether or not it
// has the focus (the window manager's attention state drops a focused window).
bool setUrgencyHint(QWindow* window, bool urgent);
[[nodiscard]] std::optional<bool> hasUrgencyHint(QWindow* window);

} // namespace platform::x11
