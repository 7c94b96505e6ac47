#pragma once

#include <QPoint>

#include <vector>

namespace platform {
class Archive;
}

// The point lists of component records: a 32-bit count, then x and y of each point as
// 32-bit integers. A count of 0 or less reads no points; one beyond the bytes left
// raises the archive error before anything is allocated.
void WritePointList(platform::Archive& archive, const std::vector<QPoint>& points);
[[nodiscard]] std::vector<QPoint> ReadPointList(platform::Archive& archive);
