#pragma once

#include "diagram/core/Rect.h"

#include <QSize>

// Text rectangles fitted to the size their text needs, about their centre: left :=
// left + width / 2 - needed / 2, right := left + needed, and the same vertically.
// Grow changes only an axis that is too small; Fit sets both axes to the needed size,
// shrinking as well.
[[nodiscard]] Common::Rect GrowTextRect(Common::Rect rect, QSize needed);
[[nodiscard]] Common::Rect FitTextRect(Common::Rect rect, QSize needed);

// The part of a text rectangle inside a line `lineWidth` wide drawn along its edge: half
// the line (at least 1) off the left and top, the rest (at least 1) off the bottom and
// (at least `minRightInset`) off the right.
[[nodiscard]] Common::Rect InsideLine(Common::Rect rect, int lineWidth, int minRightInset);
