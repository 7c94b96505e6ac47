#include "diagram/editor/ShiftConstraints.h"

#include <gtest/gtest.h>

namespace {

struct ConstraintCase
{
    const char* name;
    QPoint from;
    QPoint point;
    QPoint expected;
};

TEST(EditorConstraintTest, ConstrainSquareGrowsTheShorterSideWithItsSign)
{
    const ConstraintCase cases[] = {
        { "wide, down", { 10, 10 }, { 30, 15 }, { 30, 30 } },
        { "tall, left", { 10, 10 }, { 5, 40 }, { -20, 40 } },
        { "wide, up", { 0, 0 }, { 30, -10 }, { 30, -30 } },
        { "no width goes left", { 0, 0 }, { 0, 20 }, { -20, 20 } },
        { "no height goes up", { 10, 10 }, { 30, 10 }, { 30, -10 } },
        { "already square", { 10, 10 }, { -5, 25 }, { -5, 25 } },
        { "the press point itself", { 10, 10 }, { 10, 10 }, { 10, 10 } },
    };
    for (const ConstraintCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConstrainSquare(c.from, c.point), c.expected);
    }
}

TEST(EditorConstraintTest, ConstrainAxisKeepsTheNearerAxisAndATieGoesVertical)
{
    const ConstraintCase cases[] = {
        { "tie", { 0, 0 }, { 10, 10 }, { 0, 10 } },
        { "negative tie", { 5, 5 }, { -5, 15 }, { 5, 15 } },
        { "horizontal", { 0, 0 }, { 10, 3 }, { 10, 0 } },
        { "vertical", { 0, 0 }, { 3, -10 }, { 0, -10 } },
        { "horizontal from elsewhere", { 20, 30 }, { -10, 39 }, { -10, 30 } },
    };
    for (const ConstraintCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConstrainAxis(c.from, c.point), c.expected);
    }
}

} // namespace
