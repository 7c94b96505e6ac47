#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace platform::x11 {

struct MonitorInfo
{
    QString name;
    QRect geometry; // root-window device pixels
    bool primary = false;
};

// The RandR monitors in the server's order (a server without RandR monitors has one,
// the root window). Nothing without an X display. Any thread.
[[nodiscard]] std::optional<std::vector<MonitorInfo>> monitors();

// The root window's rectangle in device pixels; nothing without an X display. Never
// waits for a grab or its preparation. Any thread.
[[nodiscard]] std::optional<QRect> rootGeometry();

} // namespace platform::x11
