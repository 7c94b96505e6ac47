#include "capture/selection/CountdownLayout.h"

#include <gtest/gtest.h>

namespace {

using capture::CountdownLayout;

TEST(CountdownLayoutTest, SizeAndRectanglesFollowTheMeasuredTexts)
{
    struct Case
    {
        const char* name;
        QSizeF title;
        double digits;
        QSizeF hint;
        int width;
        int height;
        QRectF hintRect;
    };
    const Case cases[] = {
        // H = 20 + 80 + 30 + 10 = 140; W = max(3 x 140 / 2, 1.5 x 100) = 210.
        { "square-ish", { 100, 20 }, 80, { 150, 30 }, 210, 140, { 30, 100, 150, 30 } },
        // H = 110; the long title wins: 1.5 x 200 = 300.
        { "long title, no hint", { 200, 20 }, 80, { 0, 0 }, 300, 110, { 150, 100, 0, 0 } },
        // H = trunc(113.3) = 113; 3 x 113 / 2 halves to 169 before the comparison.
        { "fractions truncate", { 101, 15 }, 77.5, { 40, 13.3 }, 169, 113, { 64.5, 92.5, 40, 13.3 } },
        // H = 140 gives 210, too narrow for the hint lines: they keep half the title's height
        // free on each side instead of being cut on the left.
        { "hint wider than the rest", { 100, 20 }, 80, { 300, 30 }, 320, 140, { 10, 100, 300, 30 } },
        { "hint just wider", { 100, 20 }, 80, { 200.5, 30 }, 221, 140, { 10.25, 100, 200.5, 30 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CountdownLayout layout = capture::LayOutCountdown(c.title, c.digits, c.hint);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        EXPECT_EQ(layout.title, QRectF(0, 0, c.width, c.title.height()));
        EXPECT_EQ(layout.digits, QRectF(0, c.title.height(), c.width, c.digits));
        EXPECT_EQ(layout.hint, c.hintRect);
    }
}

TEST(CountdownLayoutTest, DigitsGrowByAnEleventhOfTheirHeightPerStep)
{
    const std::tuple<int, double, int> cases[] = { { 12, 80, 7 }, { 12, 76.9, 6 }, { -12, 80, -7 }, { 0, 80, 7 } };
    for (const auto& [fontHeight, digits, step] : cases) {
        SCOPED_TRACE(fontHeight);
        EXPECT_EQ(capture::CountdownDigitStep(fontHeight, digits), step);
    }
}

} // namespace
