#pragma once

#include "diagram/core/Rect.h"

#include <QSize>

// Text rectangles fitted to the size their text needs, about their centre: left :=
// left + width / 2 - needed / 2, right := left + needed, and the same vertically.
// Grow changes only an axis that is too small; Fit sets both axes to the needed size,
// shrinking as well.
[[nodiscard]] Common::Rect GrowTextRect(Common::Rect rect, QSize needed);
[[nodiscard]] Common::Rect FitTextRect(Common::Rect rect, QSize needed);
