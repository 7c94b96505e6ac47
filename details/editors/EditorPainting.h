#pragma once

#include <QRect>

class QPainter;

// Fills `rect` with the large light-grey checkerboard on white that the option
// previews show behind transparent parts. Any thread that owns the painter.
void FillTransparencyGrid(QPainter& painter, const QRect& rect);
