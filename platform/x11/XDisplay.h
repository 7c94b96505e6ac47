#pragma once

#include <QByteArray>
#include <QRect>

#include <functional>
#include <memory>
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

// Closes a connection opened by openDisplay.
struct DisplayCloser
{
    void operator()(_XDisplay* display) const;
};
using DisplayPtr = std::unique_ptr<_XDisplay, DisplayCloser>;

// A connection of our own to the program's display; null without one. The extension
// libraries keep process-wide lists of the connections that use each extension, and
// the Generic Event extension's list is made on first use and freed when its last
// connection closes, all without a lock of theirs. So opening a connection, `setUp`
// (which makes its first extension calls) and closing it hold one lock of the whole
// process. Any thread.
[[nodiscard]] DisplayPtr openDisplay(const std::function<void(_XDisplay*)>& setUp = {});

// The root window's rectangle on `display`, in device pixels; one round trip. Thread of
// the connection.
[[nodiscard]] std::optional<QRect> rootWindowRect(_XDisplay* display);

} // namespace platform::x11
