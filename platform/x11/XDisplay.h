#pragma once

#include <QByteArray>

#include <optional>

// Forward declarations, so that this header pulls in no X11 header.
struct _XDisplay;
struct xcb_connection_t;

namespace platform::x11 {

// Qt's own Xlib display and xcb connection, null when Qt runs without one (the
// offscreen platform). UI thread.
[[nodiscard]] _XDisplay* qtDisplay();
[[nodiscard]] xcb_connection_t* qtConnection();

// The name of the X display the program's Qt runs on, for opening connections of our
// own. Nothing when Qt runs without one (the offscreen platform has the X11 native
// interface but no display behind it). Any thread once the application exists.
[[nodiscard]] std::optional<QByteArray> displayName();

} // namespace platform::x11
