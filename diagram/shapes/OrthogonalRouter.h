#pragma once

#include <QPoint>

#include <vector>

// The grid router that joins the two ends of a line-like shape with horizontal and
// vertical segments. It works on a 5 x 5 grid around the ends: columns L - padLeft, L,
// the middle, R, R + padRight (rows likewise), where L and R (T and B) are the smaller
// and larger x (y) of the ends. Directions are pairs of -1, 0 and 1.
struct RoutePads
{
    int left = 50;
    int top = 50;
    int right = 50;
    int bottom = 50;
};

// The default leaving directions: the source toward the target along the axis of the
// larger distance (ties vertical, coincident ends upward), the target the opposite way.
void GetExitDirections(QPoint source, QPoint target, QPoint* sourceDirection, QPoint* targetDirection);

// The grid point of (row, column), each 0 to 4, for the ends and pads.
[[nodiscard]] QPoint GetRouteGridPoint(QPoint source, QPoint target, const RoutePads& pads, int row, int column);

// Appends the route from `source` to `target`: the source, the corners through which the
// path turns (none already in the list), then the target.
void BuildOrthogonalRoute(std::vector<QPoint>* route, QPoint source, QPoint target, QPoint sourceDirection,
    QPoint targetDirection, const RoutePads& pads);
