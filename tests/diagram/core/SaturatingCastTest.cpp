#include "diagram/core/SaturatingCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CastCase {
    const char* name;
    double in;
    std::int32_t rounded;
    std::int32_t truncated;
};

constexpr CastCase kCastCases[] = {
    { "positive half", 0.5, 1, 0 },
    { "negative half", -0.5, -1, 0 },
    { "below half", 1.49, 1, 1 },
    { "negative odd half", -2.5, -3, -2 },
    { "largest int", 2147483647.0, kMax, kMax },
    { "just above the range", 2147483647.6, kMax, kMax },
    { "far above the range", 1e300, kMax, kMax },
    { "smallest int", -2147483648.0, kMin, kMin },
    { "far below the range", -1e300, kMin, kMin },
    { "positive infinity", kInf, kMax, kMax },
    { "negative infinity", -kInf, kMin, kMin },
    { "not a number", kNaN, 0, 0 },
};

TEST(SaturatingCastTest, RoundsOrTruncatesAndSaturates)
{
    for (const auto& c : kCastCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Common::SaturatingRound(c.in), c.rounded);
        EXPECT_EQ(Common::SaturatingTruncate(c.in), c.truncated);
    }
}

} // namespace
