#pragma once

#include <QRect>

#include <vector>

// Where a capture's rectangle goes before the engine gets it. Pure functions.

// The monitor of a rectangle: the one sharing the largest area with it, else the one
// nearest to it; -1 without monitors.
[[nodiscard]] int MonitorIndexFromRect(const std::vector<QRect>& monitors, const QRect& rect);

// The rectangle with an even width and height, grown by one pixel at its right or
// bottom edge, or at its left or top edge where it already reaches the monitor's, then
// clipped to the monitor.
[[nodiscard]] QRect EvenCaptureRect(const QRect& rect, const QRect& monitor);
