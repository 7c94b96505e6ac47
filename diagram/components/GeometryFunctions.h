#pragma once

#include "diagram/core/Rect.h"

#include <QPoint>
#include <QPointF>
#include <QtGlobal>

// Free geometry functions of the diagram framework, in integer logical units.

// The angle of the segment from (x1, y1) to (x2, y2) in tenths of a degree, in -900 to
// 2700: a vertical segment gives 900, or -900 when it points up.
[[nodiscard]] int GetSegmentAngle(int x1, int y1, int x2, int y2);

// The length of the segment, rounded half away from zero.
[[nodiscard]] int GetDistance(int x1, int y1, int x2, int y2);

// True when C-D crosses A-B: each segment's end points lie on different sides of the
// other's line, a point on a line counting as one side. Collinear segments never cross.
[[nodiscard]] bool SegmentsIntersect(QPoint a, QPoint b, QPoint c, QPoint d);

// The side of `rect` toward which `point` lies as seen from its centre: one of (±1, 0)
// and (0, ±1). The side is chosen by comparing the rectangle's aspect with the point's
// offset, in integer arithmetic.
[[nodiscard]] QPoint GetExitDirection(QPoint point, const Common::Rect& rect);

// Whether the point (both end points) lies in the box spanned by two corners in any
// order, edges included.
[[nodiscard]] bool IsPointInBox(QPoint point, QPoint corner1, QPoint corner2);
[[nodiscard]] bool IsSegmentInBox(QPoint start, QPoint end, QPoint corner1, QPoint corner2);

// The smallest rectangle whose edges are the extreme coordinates (right and bottom are
// the maxima, not one beyond); (0, 0, 0, 0) for no points.
[[nodiscard]] Common::Rect GetPointsBounds(const QPoint* points, int count);

// The anchor of handle `index` of `rect`: 0 top-left, then clockwise over corners and edge
// middles to 7 left-centre; 8 and every other index the centre. The integer form
// truncates the middles, the float form halves exactly.
[[nodiscard]] QPoint GetHandleAnchor(const Common::Rect& rect, int index);
[[nodiscard]] QPointF GetHandleAnchorF(const Common::Rect& rect, int index);

[[nodiscard]] float SqrtF(float value);

// The point moved by (dx, dy), each coordinate held at the int limits instead of wrapping.
[[nodiscard]] QPoint OffsetSaturated(QPoint point, qint64 dx, qint64 dy);
