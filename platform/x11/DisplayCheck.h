#pragma once

#include <QString>

#include <optional>

namespace platform::x11 {

// Why the X display named by DISPLAY cannot be opened (not set, or no server answers
// there), or nothing when it can. Qt's X11 plugin aborts on a display it cannot open,
// so this is asked before the Qt application is made. Any thread.
[[nodiscard]] std::optional<QString> displayOpenProblem();

} // namespace platform::x11
