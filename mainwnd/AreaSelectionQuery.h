#pragma once

// Whether a capture's area-selection overlay is open. The main window installs the
// overlay's answer while it exists; without one, no overlay is open. UI thread only.
using AreaSelectionQuery = bool (*)();

void SetAreaSelectionQuery(AreaSelectionQuery query);
[[nodiscard]] bool IsAreaSelectionActive();
