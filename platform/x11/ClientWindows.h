#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace platform::x11 {

// One top-level window of a program, as the window manager shows it; root-window
// device pixels.
struct ClientWindow
{
    quint32 processId = 0; // 0 when the window does not say
    quintptr window = 0;
    QRect frame;  // with the window manager's decoration
    QRect client; // the program's own window
};

// The shown top-level client windows, front to back, from the window manager's
// stacking list; without a window manager that keeps one, the root window's shown
// children. Nothing without an X display. UI thread only (Qt's own connection).
[[nodiscard]] std::optional<std::vector<ClientWindow>> clientWindowsFrontToBack();

// Where the pointer is on the root window; nothing without an X display. UI thread only.
[[nodiscard]] std::optional<QPoint> pointerPosition();

// The child of the root window that holds `window`: the window manager's frame around
// it, or the window itself; 0 when it is gone or there is no X display. UI thread only.
[[nodiscard]] quintptr topLevelHolding(quintptr window);
// Whether the X server shows `window` now (it and all its ancestors are mapped); false
// when it is gone or there is no X display. UI thread only.
[[nodiscard]] bool isViewable(quintptr window);

} // namespace platform::x11
