#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

namespace testsupport {

// What a grab of `area` of the known root pattern gives.
[[nodiscard]] QImage expectedPattern(const QRect& area);
// The same with the known cursor drawn with its corner at `corner` (screen pixels).
[[nodiscard]] QImage expectedWithCursor(const QRect& area, QPoint corner);
// Equal sizes and pixels; otherwise how many pixels differ and the first one.
[[nodiscard]] ::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected);

} // namespace testsupport
