#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/SaturatingCast.h"

#include <QtGlobal>

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.295776f;

// +1 when p lies on one side of the line through s and e, -1 on the other side or on it.
// Products in 64 bits: coordinates span the whole int range.
int SideOf(QPoint p, QPoint s, QPoint e)
{
    const qint64 left = qint64(p.x() - qint64(s.x())) * (qint64(e.y()) - s.y());
    const qint64 right = qint64(p.y() - qint64(s.y())) * (qint64(e.x()) - s.x());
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
