#pragma once

#include <QImage>

#include <optional>

// The bitmap resampled to the new size as a 24-bit picture: shrinking gives each target
// pixel the area average of the source pixels it covers, enlarging the overlap-weighted
// mix of the at most 2 x 2 source pixels under it. None when one axis shrinks while the
// other grows, or for a size below 1 or above 65535. Any thread.
[[nodiscard]] std::optional<QImage> ScaleBitmap(const QImage& bitmap, int newWidth, int newHeight);
