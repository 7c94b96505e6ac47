#pragma once

#include "diagram/core/Rect.h"

#include <QRect>

// No width or no height (or a negative one).
[[nodiscard]] bool IsEmptyRect(const Common::Rect& rect);

// Swaps left and right when right < left, and top and bottom when bottom < top.
void NormalizeRect(Common::Rect* rect);

// The smallest rectangle holding both, normalised. An all-zero rectangle counts as no
// rectangle at all, so bounds can start from it; a point's degenerate rectangle away from
// the origin does count.
[[nodiscard]] Common::Rect UnionRects(Common::Rect a, Common::Rect b);

// The edges held within half the int range, far beyond any view, so that width, height
// and a little more fit an int: what painting works with.
[[nodiscard]] Common::Rect HeldToPaintRange(const Common::Rect& rect);
// The rectangle for Qt's painting, held to that range.
[[nodiscard]] QRect ToPaintRect(const Common::Rect& rect);
