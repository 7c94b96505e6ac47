#pragma once

#include <QPoint>

// The point of the segment's line nearest to `point`: the foot of the perpendicular,
// to the nearest integer with halves away from zero. A segment of no length gives its
// start. Any thread.
[[nodiscard]] QPoint FootOnSegment(QPoint start, QPoint end, QPoint point);
