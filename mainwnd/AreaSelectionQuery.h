#pragma once

// Whether a capture's area-selection overlay is open. The overlay answers by default;
// tests put a stand-in in its place. UI thread only.
using AreaSelectionQuery = bool (*)();

// Null restores the overlay's own answer.
void SetAreaSelectionQuery(AreaSelectionQuery query);
[[nodiscard]] bool IsAreaSelectionActive();
