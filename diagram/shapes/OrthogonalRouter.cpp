#include "diagram/shapes/OrthogonalRouter.h"

#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/Rect.h"
#include "diagram/core/SaturatingCast.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kLastCell = 4;
constexpr int kSlots = 6;
constexpr int kEmpty = -1;
// How far a direction is followed to see whether it crosses the target's stub.
constexpr int kProbeLength = 10;

// Handle indices of a rectangle (0 top-left clockwise to 7 left middle, 8 centre) per
// grid cell; the outer rows and columns take the box widened by the pads.
constexpr std::array<std::array<int, 5>, 5> kGridHandles { {
    { 0, 0, 1, 2, 2 },
    { 0, 0, 1, 2, 2 },
    { 7, 7, 8, 3, 3 },
    { 6, 6, 5, 4, 4 },
    { 6, 6, 5, 4, 4 },
} };

bool IsInner(int cell)
{
    return cell >= 1 && cell <= 3;
}

int Widened(int edge, qint64 pad)
{
    return Common::SaturatingTruncate(double(qint64(edge) + pad));
}

// A cell: c is the column, r the row.
struct Cell
{
    int c = kEmpty;
    int r = kEmpty;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell of an end on one axis: the inner line on its own side, or along its direction
// when both ends share that coordinate.
int EndCell(int sourceCoordinate, int targetCoordinate, int direction, bool isSource)
{
    if (sourceCoordinate == targetCoordinate)
        return direction + 2;
    const bool sourceFirst = sourceCoordinate < targetCoordinate;
    return sourceFirst == isSource ? 1 : 3;
}

int Clamped(int cell)
{
    return std::clamp(cell, 0, kLastCell);
}

// Which way to turn from (dx, dy) so that the path faces the target's stub.
int TurnSign(QPoint direction, const Cell& current, const Cell& stub)
{
    if (direction.x() > 0)
        return current.r < stub.r ? 1 : -1;
    if (direction.x() < 0)
        return current.r >= stub.r ? 1 : -1;
    if (direction.y() > 0)
        return current.c < stub.c ? 1 : -1;
    if (direction.y() < 0)
        return current.c >= stub.c ? 1 : -1;
    return 1;
}

QPoint AsPoint(const Cell& cell)
{
    return { cell.c, cell.r };
}

// Walks from the source stub toward the target stub; answers the last slot written.
// Slot 4 is read as it stands: a walk that reaches it has ended.
int Walk(std::array<Cell, kSlots>& cells, QPoint sourceDirection, QPoint targetDirection)
{
    int k = 1;
    QPoint direction = sourceDirection;
    bool moved = true;
    while (k <= 4) {
        const QPoint from = AsPoint(cells[size_t(k)]);
        const QPoint stub = AsPoint(cells[4]);
        const bool crossing = SegmentsIntersect(
            from, from + kProbeLength * direction, stub, stub + kProbeLength * targetDirection);
        const bool same = direction == targetDirection;
        const bool opposite = direction == -targetDirection;
        if (!moved || (!crossing && !same)) {
            if (!same && !opposite) {
                direction = targetDirection;
            } else {
                const int s = TurnSign(direction, cells[size_t(k)], cells[4]);
                direction = QPoint(s * direction.y(), s * direction.x());
            }
            cells[size_t(k + 1)] = cells[size_t(k)];
            ++k;
        }
        Cell& cell = cells[size_t(k)];
        const Cell before = cell;
        cell.r = Clamped(cell.r + direction.y());
        cell.c = Clamped(cell.c + direction.x());
        moved = cell != before;
        if (cell.r == cells[4].r || cell.c == cells[4].c)
            break;
    }
    return k;
}

// Moves the stub and the target cell down into the empty slots after the walk.
void Compact(std::array<Cell, kSlots>& cells, int k)
{
    if (k >= 4)
        return;
    int to = k + 1;
    for (int from = 4; from < kSlots; ++from) {
        while (to < from && cells[size_t(to)].c != kEmpty)
            ++to;
        if (to >= from)
            break;
        cells[size_t(to)] = cells[size_t(from)];
        cells[size_t(from)] = Cell();
        ++to;
    }
}

bool Turns(const Cell& before, const Cell& after)
{
    return before.c != after.c && before.r != after.r;
}

} // namespace

void GetExitDirections(QPoint source, QPoint target, QPoint* sourceDirection, QPoint* targetDirection)
{
    const qint64 dx = qint64(target.x()) - source.x();
    const qint64 dy = qint64(target.y()) - source.y();
    if (std::llabs(dy) < std::llabs(dx)) {
        const int sign = dx >= 1 ? 1 : -1;
        sourceDirection->setX(sign);
        targetDirection->setX(-sign);
    } else {
        const int sign = dy >= 1 ? 1 : -1;
        sourceDirection->setY(sign);
        targetDirection->setY(-sign);
    }
}

QPoint GetRouteGridPoint(QPoint source, QPoint target, const RoutePads& pads, int row, int column)
{
    Common::Rect box;
    box.left = std::min(source.x(), target.x());
    box.right = std::max(source.x(), target.x());
    box.top = std::min(source.y(), target.y());
    box.bottom = std::max(source.y(), target.y());
    row = Clamped(row);
    column = Clamped(column);
    if (!IsInner(column)) {
        box.left = Widened(box.left, -qint64(pads.left));
        box.right = Widened(box.right, pads.right);
    }
    if (!IsInner(row)) {
        box.top = Widened(box.top, -qint64(pads.top));
        box.bottom = Widened(box.bottom, pads.bottom);
    }
    return GetHandleAnchor(box, kGridHandles[size_t(row)][size_t(column)]);
}

void BuildOrthogonalRoute(std::vector<QPoint>* route, QPoint source, QPoint target, QPoint sourceDirection,
    QPoint targetDirection, const RoutePads& pads)
{
    std::array<Cell, kSlots> cells;
    cells[0] = { EndCell(source.x(), target.x(), sourceDirection.x(), true),
        EndCell(source.y(), target.y(), sourceDirection.y(), true) };
    cells[5] = { EndCell(source.x(), target.x(), targetDirection.x(), false),
        EndCell(source.y(), target.y(), targetDirection.y(), false) };
    cells[1] = { cells[0].c + sourceDirection.x(), cells[0].r + sourceDirection.y() };
    cells[4] = { cells[5].c + targetDirection.x(), cells[5].r + targetDirection.y() };

    // Without a walk the stubs meet directly: slot 1 is the last one written.
    int k = 1;
    if (Turns(cells[1], cells[4]))
        k = Walk(cells, sourceDirection, targetDirection);
    Compact(cells, k);

    route->push_back(source);
    const int end = 5 - std::max(0, 3 - k);
    for (int i = 1; i < end; ++i) {
        if (!Turns(cells[size_t(i - 1)], cells[size_t(i + 1)]))
            continue;
        const QPoint corner = GetRouteGridPoint(source, target, pads, cells[size_t(i)].r, cells[size_t(i)].c);
        if (std::find(route->begin(), route->end(), corner) == route->end())
            route->push_back(corner);
    }
    route->push_back(target);
}
