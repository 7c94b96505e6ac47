#include "diagram/shapes/OrthogonalRouter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<QPoint> Route(QPoint source, QPoint target, QPoint sourceDirection, QPoint targetDirection,
    const RoutePads& pads = {})
{
    std::vector<QPoint> route;
    BuildOrthogonalRoute(&route, source, target, sourceDirection, targetDirection, pads);
    return route;
}

TEST(OrthogonalRouterTest, GridColumnsAndRowsAreThePaddedBoxLines)
{
    const RoutePads pads { 10, 20, 30, 40 };
    // L - padLeft, L, middle, R, R + padRight; the rows likewise.
    const int columns[] = { -10, 0, 50, 100, 130 };
    const int rows[] = { -20, 0, 100, 200, 240 };
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const QPoint expected(columns[column], rows[row]);
            EXPECT_EQ(GetRouteGridPoint({ 0, 0 }, { 100, 200 }, pads, row, column), expected) << row << "," << column;
            EXPECT_EQ(GetRouteGridPoint({ 100, 200 }, { 0, 0 }, pads, row, column), expected)
                << "reversed ends " << row << "," << column;
        }
    }
}

TEST(OrthogonalRouterTest, GridMiddleTruncatesTowardZero)
{
    EXPECT_EQ(GetRouteGridPoint({ -3, -5 }, { 0, 0 }, {}, 2, 2), QPoint(-1, -2));
}

TEST(OrthogonalRouterTest, ExitDirectionsFollowTheLargerDistanceWithTiesVertical)
{
    struct Case
    {
        const char* name;
        QPoint target;
        QPoint source;
        QPoint targetDirection;
    };
    const Case cases[] = {
        { "down", { 100, 200 }, { 0, 1 }, { 0, -1 } },
        { "up", { 100, -200 }, { 0, -1 }, { 0, 1 } },
        { "right", { 200, 100 }, { 1, 0 }, { -1, 0 } },
        { "left", { -200, 100 }, { -1, 0 }, { 1, 0 } },
        { "tie goes down", { 100, 100 }, { 0, 1 }, { 0, -1 } },
        { "tie goes up", { -100, -100 }, { 0, -1 }, { 0, 1 } },
        { "coincident ends", { 0, 0 }, { 0, -1 }, { 0, 1 } },
    };
    for (const Case& c : cases) {
        QPoint source;
        QPoint target;
        GetExitDirections({ 0, 0 }, c.target, &source, &target);
        EXPECT_EQ(source, c.source) << c.name;
        EXPECT_EQ(target, c.targetDirection) << c.name;
    }
}

TEST(OrthogonalRouterTest, RoutesPerExitDirectionPair)
{
    struct Case
    {
        const char* name;
        QPoint source;
        QPoint target;
        QPoint sourceDirection;
        QPoint targetDirection;
        std::vector<QPoint> route;
    };
    const Case cases[] = {
        { "down, up: stubs meet on the middle row", { 0, 0 }, { 100, 200 }, { 0, 1 }, { 0, -1 },
            { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 200 } } },
        { "right, left: stubs meet on the middle column", { 0, 0 }, { 200, 100 }, { 1, 0 }, { -1, 0 },
            { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 200, 100 } } },
        { "reversed ends", { 100, 200 }, { 0, 0 }, { 0, -1 }, { 0, 1 },
            { { 100, 200 }, { 100, 100 }, { 0, 100 }, { 0, 0 } } },
        { "down, down: under both ends", { 0, 0 }, { 100, 200 }, { 0, 1 }, { 0, 1 },
            { { 0, 0 }, { 0, 250 }, { 100, 250 }, { 100, 200 } } },
        { "up, up: over both ends", { 0, 0 }, { 100, 200 }, { 0, -1 }, { 0, -1 },
            { { 0, 0 }, { 0, -50 }, { 100, -50 }, { 100, 200 } } },
        { "right, up: one corner", { 0, 0 }, { 100, 200 }, { 1, 0 }, { 0, -1 },
            { { 0, 0 }, { 100, 0 }, { 100, 200 } } },
        { "down, left: one corner", { 0, 0 }, { 100, 200 }, { 0, 1 }, { -1, 0 },
            { { 0, 0 }, { 0, 200 }, { 100, 200 } } },
        { "up, down: around through the middle column", { 0, 0 }, { 100, 200 }, { 0, -1 }, { 0, 1 },
            { { 0, 0 }, { 0, -50 }, { 50, -50 }, { 50, 250 }, { 100, 250 }, { 100, 200 } } },
        { "left, right: around through the middle row", { 0, 0 }, { 100, 200 }, { -1, 0 }, { 1, 0 },
            { { 0, 0 }, { -50, 0 }, { -50, 100 }, { 150, 100 }, { 150, 200 }, { 100, 200 } } },
        { "aligned ends: straight", { 0, 0 }, { 0, 200 }, { 0, 1 }, { 0, -1 }, { { 0, 0 }, { 0, 200 } } },
        { "coincident ends keep both", { 7, 7 }, { 7, 7 }, { 0, -1 }, { 0, 1 }, { { 7, 7 }, { 7, 7 } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Route(c.source, c.target, c.sourceDirection, c.targetDirection), c.route) << c.name;
}

TEST(OrthogonalRouterTest, CornerOnAnEndIsDroppedButTheEndsStay)
{
    // With no pads the up, down route's corners are (0, 0), (50, 0), (50, 200), (100, 200):
    // the first equals the source already listed; the last equals the target, which is
    // appended anyway.
    const std::vector<QPoint> expected { { 0, 0 }, { 50, 0 }, { 50, 200 }, { 100, 200 }, { 100, 200 } };
    EXPECT_EQ(Route({ 0, 0 }, { 100, 200 }, { 0, -1 }, { 0, 1 }, { 0, 0, 0, 0 }), expected);
}

} // namespace
