#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

class QWindow;

namespace platform::x11 {

// The window type of a screen-edge bar, on Qt's own X connection. Window managers keep
// such a window on every desktop, above normal windows, and let it stand partly off the
// screen, which a normal or utility window may not. Fails cleanly (false or nullopt)
// without an X display or a native window. UI thread only.

// Sets _NET_WM_WINDOW_TYPE to _NET_WM_WINDOW_TYPE_DOCK; takes effect when the window is
// next mapped, so call it before the first show.
bool setDockWindowType(QWindow* window);
[[nodiscard]] std::optional<bool> isDockWindowType(QWindow* window);

// The window manager's clients from bottom to top (_NET_CLIENT_LIST_STACKING), as
// native window ids; nothing without a window manager that keeps the list.
[[nodiscard]] std::optional<std::vector<quintptr>> clientStackingOrder();

} // namespace platform::x11
