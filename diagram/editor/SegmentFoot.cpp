#include "diagram/editor/SegmentFoot.h"

#include "diagram/core/SaturatingCast.h"

QPoint FootOnSegment(QPoint start, QPoint end, QPoint point)
{
    // Differences of 32-bit coordinates take 33 bits, so their products need more than 64.
    using Wide = __int128;
    const qint64 dx = qint64(end.x()) - start.x();
    const qint64 dy = qint64(end.y()) - start.y();
    const Wide lengthSquared = Wide(dx) * dx + Wide(dy) * dy;
    if (lengthSquared == 0)
        return start;
    const Wide dot = Wide(qint64(point.x()) - start.x()) * dx + Wide(qint64(point.y()) - start.y()) * dy;
    const double t = double(dot) / double(lengthSquared);
    return { Common::SaturatingRound(start.x() + t * double(dx)), Common::SaturatingRound(start.y() + t * double(dy)) };
}
