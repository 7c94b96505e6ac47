#include "diagram/view/ZoomSteps.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomStepsTest, StepsGrowBy25Then50Then100)
{
    EXPECT_EQ(BuildZoomSteps(25, 1200),
        (std::vector<int> { 25, 50, 75, 100, 125, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200 }));
    // 205 + 100 passes 260.
    EXPECT_EQ(BuildZoomSteps(30, 260), (std::vector<int> { 30, 55, 80, 105, 130, 155, 205 }));
    EXPECT_TRUE(BuildZoomSteps(300, 200).empty());
}

TEST(ZoomStepsTest, NextStepMovesPastTheNearestStep)
{
    struct Case
    {
        const char* name;
        int current;
        bool up;
        int next;
    };
    constexpr Case kCases[] = {
        { "between steps, up", 110, true, 150 },
        { "between steps, down", 110, false, 75 },
        { "on a step, up", 100, true, 125 },
        { "on a step, down", 200, false, 150 },
        { "at the top, up", 1200, true, 1200 },
        { "at the bottom, down", 25, false, 25 },
        { "above every step, up", 2000, true, 1200 },
        { "below every step, down", 10, false, 25 },
    };
    const std::vector<int> steps = BuildZoomSteps(25, 1200);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextZoomStep(steps, c.current, c.up), c.next);
    }
}

} // namespace
