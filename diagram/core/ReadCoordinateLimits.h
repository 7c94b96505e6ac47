#pragma once

#include <cmath>
#include <cstdint>

namespace Common {

// Geometry read from an archive lies within the coordinate bound, far beyond any canvas
// (whose sides are at most 65536), and a transform from outside within both, so that
// sums, differences and mappings of them stay inside 32 bits: 2 * 2^20 * 2^8 + 2^20 < 2^31.
inline constexpr std::int32_t kMaxReadCoordinate = 1 << 20;
inline constexpr float kMaxReadScale = 256.0F;

[[nodiscard]] constexpr bool IsReadCoordinate(std::int64_t value)
{
    return value >= -kMaxReadCoordinate && value <= kMaxReadCoordinate;
}

// Finite and within the coordinate bound (a translation) or the scale bound (a factor).
[[nodiscard]] inline bool IsReadTranslation(float value)
{
    return std::isfinite(value) && std::fabs(value) <= float(kMaxReadCoordinate);
}
[[nodiscard]] inline bool IsReadScale(float value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxReadScale;
}

} // namespace Common
