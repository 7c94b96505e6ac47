#pragma once

namespace platform::x11 {

// Whether a clipboard manager runs on Qt's display, to take over the clipboard that a
// process holds when it ends. False without a display. UI thread.
[[nodiscard]] bool clipboardManagerRunning();

} // namespace platform::x11
