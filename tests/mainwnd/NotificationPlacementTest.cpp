#include "mainwnd/NotificationPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(NotificationPlacementTest, RememberedCornerUnlessBothAreZeroElseBottomRight)
{
    const QSize size(320, 120);
    struct Row
    {
        const char* name;
        RectValue remembered;
        QRect workArea;
        QPoint expected;
    };
    const Row rows[] = {
        { "nothing remembered", {}, QRect(0, 0, 1920, 1040), QPoint(1600, 920) },
        { "right and bottom alone do not count", { 0, 0, 500, 400 }, QRect(0, 0, 1920, 1040), QPoint(1600, 920) },
        { "work area of a monitor to the right", {}, QRect(1920, 30, 1280, 994), QPoint(2880, 904) },
        { "remembered top only", { 0, 5, 0, 0 }, QRect(0, 0, 1920, 1040), QPoint(0, 5) },
        { "remembered left only", { 10, 0, 0, 0 }, QRect(0, 0, 1920, 1040), QPoint(10, 0) },
        { "remembered on a monitor left of the origin", { -1500, 300, 0, 0 }, QRect(0, 0, 1920, 1040),
            QPoint(-1500, 300) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NotificationPosition(row.remembered, size, row.workArea), row.expected);
    }
}

TEST(NotificationPlacementTest, DraggedPopupIsPushedBackInsideTheWorkArea)
{
    const QRect work(0, 0, 1000, 800);
    struct Row
    {
        const char* name;
        QRect popup;
        QPoint expected;
    };
    const Row rows[] = {
        { "inside stays", QRect(300, 300, 200, 100), QPoint(300, 300) },
        { "touching the right and bottom edges stays", QRect(800, 700, 200, 100), QPoint(800, 700) },
        { "past the left edge", QRect(-50, 300, 200, 100), QPoint(0, 300) },
        { "past the right edge", QRect(850, 300, 200, 100), QPoint(800, 300) },
        { "past the top edge", QRect(300, -20, 200, 100), QPoint(300, 0) },
        { "past the bottom edge", QRect(300, 750, 200, 100), QPoint(300, 700) },
        { "past a corner", QRect(-10, 790, 200, 100), QPoint(0, 700) },
        { "wider than the area keeps its left edge in", QRect(-100, 10, 1200, 100), QPoint(0, 10) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeepInsideWorkArea(row.popup, work), row.expected);
    }
    // A work area away from the origin.
    EXPECT_EQ(KeepInsideWorkArea(QRect(1900, 1000, 200, 100), QRect(1920, 0, 1280, 1024)), QPoint(1920, 924));
}

} // namespace
