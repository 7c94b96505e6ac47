#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Common {

// Every float-to-integer conversion of the diagram framework goes through these,
// so numbers from files, events and zoom arithmetic stay defined: values beyond the
// 32-bit range saturate and NaN becomes 0.

// Rounds half away from zero, as GDI does.
[[nodiscard]] inline std::int32_t SaturatingRound(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    const double rounded = std::round(value);
    if (rounded >= kMax)
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= kMin)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

// Drops the fraction, as a C cast does for values in range.
[[nodiscard]] inline std::int32_t SaturatingTruncate(double value)
{
    return SaturatingRound(std::trunc(value));
}

// Narrows integer arithmetic done in 64 bits (sizes and edges of bounds from outside,
// numbers read from text) to the 32-bit range.
[[nodiscard]] constexpr std::int32_t SaturatingNarrow(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace Common
