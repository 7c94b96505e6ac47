#pragma once

#include <QPainterPath>
#include <QPoint>

class CDPointComponent;

namespace Common {
class CGraphicsContext;
}

// Cubic Bezier chains (P0, P1, P2, P3, then three more points per piece) as the curved
// shapes draw them. Only whole pieces count: points past the last one are ignored.

// The number of points that make whole pieces: 3k + 1, or 0 under four points.
[[nodiscard]] int WholeBezierCount(int count);
// The whole pieces as a winding path; `closed` closes it with a straight line back to
// its first point when the last point is elsewhere. Empty without a whole piece.
[[nodiscard]] QPainterPath BezierPath(const QPoint* points, int count, bool closed);
// The whole pieces flattened and stroked with the context's current pen, as the
// tracking and plain passes outline a curve.
void StrokeFlattenedBezier(Common::CGraphicsContext* context, const QPoint* points, int count);
// The whole pieces flattened into one polygon, stroked and filled with the context's
// current pen and brush.
void FillFlattenedBezier(Common::CGraphicsContext* context, const QPoint* points, int count);
// An open curve of `shape` through these points: the tracking and plain passes outline
// the flattened pieces with the context's pen; the normal pass strokes them anti-aliased
// with the line pen and then draws the shape's end decorations.
void DrawOpenBezier(CDPointComponent& shape, Common::CGraphicsContext* context, const QPoint* points, int count);
