#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/SaturatingCast.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kDegreesPerRadian = 57.295776f;

// +1 when p lies on one side of the line through s and e, -1 on the other side or on it.
// Differences of coordinates across the whole int range take 33 bits, so their products
// need more than 64.
int SideOf(QPoint p, QPoint s, QPoint e)
{
    using Wide = __int128;
    const Wide left = Wide(qint64(p.x()) - s.x()) * (qint64(e.y()) - s.y());
    const Wide right = Wide(qint64(p.y()) - s.y()) * (qint64(e.x()) - s.x());
    return left < right ? 1 : -1;
}

} // namespace

int GetSegmentAngle(int x1, int y1, int x2, int y2)
{
    const qint64 dx = qint64(x2) - x1;
    const qint64 dy = qint64(y2) - y1;
    if (dx == 0)
        return dy < 0 ? -900 : 900;
    float degrees = std::atan(float(dy) / float(dx)) * kDegreesPerRadian;
    if (dx < 0)
        degrees += 180;
    return Common::SaturatingRound(degrees * 10);
}

bool SegmentsIntersect(QPoint a, QPoint b, QPoint c, QPoint d)
{
    return SideOf(c, a, b) != SideOf(d, a, b) && SideOf(a, c, d) != SideOf(b, c, d);
}

int GetDistance(int x1, int y1, int x2, int y2)
{
    // Differences in 64 bits and squares in double: across the whole int range a square
    // overflows 32 bits and the sum of two overflows 64.
    const auto dx = double(qint64(x2) - x1);
    const auto dy = double(qint64(y2) - y1);
    return Common::SaturatingRound(SqrtF(float(dx * dx + dy * dy)));
}

QPoint GetExitDirection(QPoint point, const Common::Rect& rect)
{
    const qint64 cx = (qint64(rect.left) + rect.right) / 2;
    const qint64 cy = (qint64(rect.top) + rect.bottom) / 2;
    const qint64 ex = point.x() - cx;
    const qint64 ey = point.y() - cy;
    if (ex == 0)
        return { 0, ey >= 0 ? 1 : -1 };
    const auto horizontal = [&] { return QPoint(ex > 0 ? 1 : -1, 0); };
    if (ey == 0)
        return horizontal();
    const qint64 width = qint64(rect.right) - rect.left;
    const qint64 height = qint64(rect.bottom) - rect.top;
    if (width / std::abs(ex) < height / std::abs(ey))
        return horizontal();
    return { 0, ey > 0 ? 1 : -1 };
}

bool IsPointInBox(QPoint point, QPoint corner1, QPoint corner2)
{
    return point.x() >= std::min(corner1.x(), corner2.x()) && point.x() <= std::max(corner1.x(), corner2.x())
        && point.y() >= std::min(corner1.y(), corner2.y()) && point.y() <= std::max(corner1.y(), corner2.y());
}

bool IsSegmentInBox(QPoint start, QPoint end, QPoint corner1, QPoint corner2)
{
    return IsPointInBox(start, corner1, corner2) && IsPointInBox(end, corner1, corner2);
}

Common::Rect GetPointsBounds(const QPoint* points, int count)
{
    if (count <= 0)
        return {};
    Common::Rect bounds { points[0].x(), points[0].y(), points[0].x(), points[0].y() };
    for (int i = 1; i < count; ++i) {
        bounds.left = std::min(bounds.left, points[i].x());
        bounds.top = std::min(bounds.top, points[i].y());
        bounds.right = std::max(bounds.right, points[i].x());
        bounds.bottom = std::max(bounds.bottom, points[i].y());
    }
    return bounds;
}

namespace {

// The handle's position along each axis: 0 the near edge, 1 the middle, 2 the far edge.
QPoint HandleCell(int index)
{
    switch (index) {
    case 0: return { 0, 0 };
    case 1: return { 1, 0 };
    case 2: return { 2, 0 };
    case 3: return { 2, 1 };
    case 4: return { 2, 2 };
    case 5: return { 1, 2 };
    case 6: return { 0, 2 };
    case 7: return { 0, 1 };
    default: return { 1, 1 };
    }
}

template <class Middle>
auto AnchorAlong(int cell, int near, int far, Middle middle)
{
    using Result = decltype(middle(near, far));
    if (cell == 0)
        return Result(near);
    if (cell == 2)
        return Result(far);
    return middle(near, far);
}

} // namespace

QPoint GetHandleAnchor(const Common::Rect& rect, int index)
{
    const QPoint cell = HandleCell(index);
    const auto middle = [](int a, int b) { return int((qint64(a) + b) / 2); };
    return { AnchorAlong(cell.x(), rect.left, rect.right, middle), AnchorAlong(cell.y(), rect.top, rect.bottom, middle) };
}

QPointF GetHandleAnchorF(const Common::Rect& rect, int index)
{
    const QPoint cell = HandleCell(index);
    const auto middle = [](int a, int b) { return (float(a) + float(b)) * 0.5f; };
    return { AnchorAlong(cell.x(), rect.left, rect.right, middle), AnchorAlong(cell.y(), rect.top, rect.bottom, middle) };
}

float SqrtF(float value)
{
    return std::sqrt(value);
}

QPoint OffsetSaturated(QPoint point, qint64 dx, qint64 dy)
{
    return { Common::SaturatingNarrow(point.x() + dx), Common::SaturatingNarrow(point.y() + dy) };
}
