#include "diagram/components/PointRecords.h"

#include "diagram/core/ReadCoordinateLimits.h"

#include "platform/Archive.h"

namespace {

constexpr qint64 kPointSize = 8;

} // namespace

void WritePointList(platform::Archive& archive, const std::vector<QPoint>& points)
{
    archive << qint32(points.size());
    for (const QPoint& point : points)
        archive << qint32(point.x()) << qint32(point.y());
}

std::vector<QPoint> ReadPointList(platform::Archive& archive)
{
    qint32 count = 0;
    archive >> count;
    if (count <= 0)
        return {};
    archive.CheckCount(count, kPointSize);
    std::vector<QPoint> points(static_cast<size_t>(count));
    for (QPoint& point : points) {
        qint32 x = 0;
        qint32 y = 0;
        archive >> x >> y;
        if (!Common::IsReadCoordinate(x) || !Common::IsReadCoordinate(y))
            throw platform::ArchiveException(platform::ArchiveException::Cause::BadCount, "point out of range");
        point = QPoint(x, y);
    }
    return points;
}
