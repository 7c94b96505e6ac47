#pragma once

#include <QPoint>

#include <vector>

// The polyline of a cubic Bezier chain (P0, P1, P2, P3, then three more points per
// piece), each piece halved in double precision until the control points of every half
// lie within one unit of its chord: P0, the subdivision points and each piece's end,
// rounded half away from zero. Halving is bounded (at most 1024 segments a piece, about
// 65,536 points a chain of many pieces, never fewer than two segments a piece), so any
// chain flattens in bounded time and memory. Points past the last whole piece are
// ignored; fewer than four points give none.
[[nodiscard]] std::vector<QPoint> FlattenBezier(const QPoint* points, int count);
