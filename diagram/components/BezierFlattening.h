#pragma once

#include <QPoint>

#include <vector>

// The polyline of a cubic Bezier chain (P0, P1, P2, P3, then three more points per
// piece), halved in single precision until every half lies within one unit of its chord:
// P0, the subdivision points and each piece's end, rounded half away from zero. Points
// past the last whole piece are ignored; fewer than four points give none.
[[nodiscard]] std::vector<QPoint> FlattenBezier(const QPoint* points, int count);
