#pragma once

#include <QPoint>

// Free geometry functions of the diagram framework, in integer logical units.

// The angle of the segment from (x1, y1) to (x2, y2) in tenths of a degree, in -900 to
// 2700: a vertical segment gives 900, or -900 when it points up.
[[nodiscard]] int GetSegmentAngle(int x1, int y1, int x2, int y2);

// True when C-D crosses A-B: each segment's end points lie on different sides of the
// other's line, a point on a line counting as one side. Collinear segments never cross.
[[nodiscard]] bool SegmentsIntersect(QPoint a, QPoint b, QPoint c, QPoint d);
