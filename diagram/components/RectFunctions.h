#pragma once

#include "diagram/core/Rect.h"

// No width or no height (or a negative one).
[[nodiscard]] bool IsEmptyRect(const Common::Rect& rect);

// Swaps left and right when right < left, and top and bottom when bottom < top.
void NormalizeRect(Common::Rect* rect);

// The smallest rectangle holding both, normalised. An all-zero rectangle counts as no
// rectangle at all, so bounds can start from it; a point's degenerate rectangle away from
// the origin does count.
[[nodiscard]] Common::Rect UnionRects(Common::Rect a, Common::Rect b);
