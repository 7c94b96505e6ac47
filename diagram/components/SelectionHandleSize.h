#pragma once

#include <QSize>

// The width and height of a selection handle: 4 x 4 at a small-icon width of 16, scaled
// as (4 × small-icon width) ÷ 16. Curve regions, the view's handles and the marker's
// default line width read it. UI thread only.
[[nodiscard]] QSize SelectionHandleSize();

// The small-icon width that handles and the editor's quick styles scale with. Without
// SetSmallIconWidth it is read once from the application style's small-icon metric at
// first use.
[[nodiscard]] int GetSmallIconWidth();

// Fixes the small-icon width; tests fix 16.
void SetSmallIconWidth(int width);
