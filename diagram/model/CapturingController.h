#pragma once

namespace Common {

class MvcController;

// The one diagram controller of the process that holds the mouse capture, if any. Views
// hand it every window message first. A controller that is destroyed stops holding it.
// UI thread only.
[[nodiscard]] MvcController* GetCapturingController();
// Null releases it.
void SetCapturingController(MvcController* controller);

} // namespace Common
