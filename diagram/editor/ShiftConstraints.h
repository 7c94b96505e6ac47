#pragma once

#include <QPoint>

// The constraints Shift puts on the mouse point while a shape is drawn, in device pixels.

// The point moved onto a diagonal through the press point: the shorter side grows to the
// longer one, keeping its sign; a side of 0 counts as negative.
[[nodiscard]] QPoint ConstrainSquare(QPoint pressPoint, QPoint point);

// The point made horizontal or vertical from the reference, whichever axis it is nearer
// to; equal differences go vertical.
[[nodiscard]] QPoint ConstrainAxis(QPoint reference, QPoint point);
