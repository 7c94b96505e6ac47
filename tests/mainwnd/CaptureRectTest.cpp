#include "mainwnd/CaptureRect.h"

#include <gtest/gtest.h>

namespace {

const QRect kLeft(0, 0, 960, 1080);
const QRect kRight(960, 0, 960, 1080);

TEST(CaptureRectTest, OddSidesGrowOutwardUnlessTheyReachTheMonitorEdge)
{
    const QRect monitor(0, 0, 1920, 1080);
    struct Case
    {
        const char* name;
        QRect rect;
        QRect expected;
    };
    const Case cases[] = {
        { "well inside", QRect(100, 100, 101, 51), QRect(100, 100, 102, 52) },
        { "touching right and bottom", QRect(1819, 1029, 101, 51), QRect(1818, 1028, 102, 52) },
        { "even already", QRect(10, 20, 100, 50), QRect(10, 20, 100, 50) },
        { "one pixel at the top-left corner", QRect(0, 0, 1, 1), QRect(0, 0, 2, 2) },
        { "whole monitor", monitor, monitor },
        { "sticking out, clipped", QRect(-50, 1000, 151, 200), QRect(0, 1000, 102, 80) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvenCaptureRect(c.rect, monitor), c.expected) << c.name;
    // On a monitor that does not start at the origin, its own edges count.
    EXPECT_EQ(EvenCaptureRect(QRect(1819, 0, 101, 10), kRight), QRect(1818, 0, 102, 10));
}

TEST(CaptureRectTest, MonitorIsTheOneHoldingMostOfTheRectangleElseTheNearest)
{
    const std::vector<QRect> monitors = { kLeft, kRight };
    EXPECT_EQ(MonitorIndexFromRect(monitors, QRect(900, 100, 200, 100)), 1); // 60 left, 140 right
    EXPECT_EQ(MonitorIndexFromRect(monitors, QRect(800, 100, 200, 100)), 0); // 160 left, 40 right
    EXPECT_EQ(MonitorIndexFromRect(monitors, QRect(2000, 10, 50, 50)), 1);   // off the right edge
    EXPECT_EQ(MonitorIndexFromRect(monitors, QRect(-300, -300, 50, 50)), 0); // off the top-left
    EXPECT_EQ(MonitorIndexFromRect({}, QRect(0, 0, 10, 10)), -1);
    // A rectangle that spans two monitors is clipped to the one with most of it.
    EXPECT_EQ(EvenCaptureRect(QRect(900, 100, 200, 100), monitors[1]), QRect(960, 100, 140, 100));
}

} // namespace
