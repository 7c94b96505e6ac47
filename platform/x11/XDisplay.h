#pragma once

#include <QByteArray>

#include <optional>

namespace platform::x11 {

// The name of the X display the program's Qt runs on, for opening connections of our
// own. Nothing when Qt runs without one (the offscreen platform has the X11 native
// interface but no display behind it). Any thread once the application exists.
[[nodiscard]] std::optional<QByteArray> displayName();

} // namespace platform::x11
