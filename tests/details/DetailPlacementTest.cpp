#include "details/DetailPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(DetailPlacementTest, StoredRectanglesAreNormalised)
{
    struct Case
    {
        const char* name;
        RectValue stored;
        QRect expected;
    };
    const Case cases[] = {
        { "in order", { 10, 20, 110, 220 }, QRect(10, 20, 100, 200) },
        { "right left of left", { 110, 20, 10, 220 }, QRect(10, 20, 100, 200) },
        { "bottom above top", { 10, 220, 110, 20 }, QRect(10, 20, 100, 200) },
        { "never placed", {}, QRect(0, 0, 0, 0) },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NormalizedRect(row.stored), row.expected);
    }
    EXPECT_TRUE(NormalizedRect({}).isEmpty());
    EXPECT_EQ(ToRectValue(QRect(10, 20, 100, 200)), (RectValue { 10, 20, 110, 220 }));
}

TEST(DetailPlacementTest, HistoryNeverPlacedIsSixtyCharactersByThirtyFiveLines)
{
    struct Case
    {
        const char* name;
        int charWidth;
        int lineHeight;
        QRect workArea;
        QRect expected;
    };
    const Case cases[] = {
        // 420 x 560 centred in 1920 x 1040: (750, 240), then 20 right and down.
        { "primary monitor", 7, 16, QRect(0, 0, 1920, 1040), QRect(770, 260, 420, 560) },
        // Odd room halves toward zero: (1001 - 420) / 2 = 290, (600 - 560) / 2 = 20.
        { "offset work area", 7, 16, QRect(10, 5, 1001, 600), QRect(320, 45, 420, 560) },
        // Too little room: (400 - 420) / 2 = -10, (500 - 560) / 2 = -30.
        { "smaller than the window", 7, 16, QRect(1920, 0, 400, 500), QRect(1930, -10, 420, 560) },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DefaultHistoryRect(row.charWidth, row.lineHeight, row.workArea), row.expected);
    }
}

} // namespace
