#pragma once

#include <QBrush>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace Common {

class CGraphicsContext;

// The logical length of `points` (1/72 inch) on the y axis of the context's mapping;
// without a context, on a memory context at the screen's resolution.
[[nodiscard]] int PointsToLogical(int points, const CGraphicsContext* context);
// A logical length in points, on a memory context at the screen's resolution.
[[nodiscard]] int LogicalToPoints(int logical);

// How far text measured at `measured` must move so that, rotated by `angle` degrees
// about its centre, it stays inside `layout`: right by what sticks out on the left,
// else left by what sticks out on the right; likewise down or up.
[[nodiscard]] QPointF RotatedTextShift(const QRectF& measured, const QRectF& layout, double angle);

// Draws text into a layout rectangle, rotated by `angle` degrees about the centre of
// its measured box and moved so that the rotated box stays inside the rectangle.
// `alignment` places the measured box in the rectangle.
void DrawStringRotated(QPainter& painter, const QString& text, const QRectF& layout, const QFont& font,
                       const QBrush& brush, Qt::Alignment alignment, double angle);

} // namespace Common
