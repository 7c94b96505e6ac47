#include "mainwnd/AppBarGeometry.h"

#include <gtest/gtest.h>

using appbar::MonitorArea;

namespace {

const QRect kScreen(0, 0, 1920, 1080);
const MonitorArea kPanelBottom { kScreen, QRect(0, 0, 1920, 1040) };
const MonitorArea kPanelLeft { kScreen, QRect(40, 0, 1880, 1080) };
const MonitorArea kPanelTop { kScreen, QRect(0, 30, 1920, 1050) };
const MonitorArea kPanelRight { kScreen, QRect(0, 0, 1880, 1080) };

struct EdgeCase
{
    const char* name;
    QRect window;
    QRect virtualScreen;
    std::optional<MonitorArea> monitor;
    AppBarEdge expected;
};

TEST(AppBarGeometryTest, NearestEdgeSkipsThePanelSide)
{
    const EdgeCase cases[] = {
        { "middle left goes left", QRect(300, 500, 200, 100), kScreen, kPanelBottom, Left },
        { "near the top goes up", QRect(900, 100, 200, 100), kScreen, kPanelBottom, Top },
        { "near the right goes right", QRect(1700, 490, 200, 100), kScreen, kPanelBottom, Right },
        { "near a bottom panel goes to the next nearest", QRect(900, 950, 200, 100), kScreen, kPanelBottom, Right },
        { "near a left panel never goes left", QRect(10, 500, 200, 100), kScreen, kPanelLeft, Bottom },
        { "near a top panel never goes up", QRect(900, 5, 200, 100), kScreen, kPanelTop, Right },
        { "near a right panel never goes right", QRect(1715, 500, 200, 100), kScreen, kPanelRight, Bottom },
        { "top wins a tie with left", QRect(100, 100, 200, 100), kScreen, kPanelBottom, Top },
        { "left wins a tie with right", QRect(100, 500, 200, 100), QRect(0, 0, 400, 1080), kPanelBottom, Left },
        { "without monitor information bottom is the panel side", QRect(900, 1000, 200, 50), kScreen, std::nullopt,
            Right },
        { "edges are the virtual screen's, not the monitor's", QRect(1700, 500, 200, 100), QRect(0, 0, 3840, 1080),
            kPanelBottom, Top },
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(appbar::NearestEdge(c.window, c.virtualScreen, c.monitor), c.expected);
    }
}

TEST(AppBarGeometryTest, PanelSideComparesTopsThenLeftsThenRights)
{
    EXPECT_EQ(appbar::PanelSide(kPanelTop), Top);
    EXPECT_EQ(appbar::PanelSide(kPanelLeft), Left);
    EXPECT_EQ(appbar::PanelSide(kPanelRight), Right);
    EXPECT_EQ(appbar::PanelSide(kPanelBottom), Bottom);
    EXPECT_EQ(appbar::PanelSide(MonitorArea { kScreen, kScreen }), Bottom);
    EXPECT_EQ(appbar::PanelSide(std::nullopt), Bottom);
    // A work area that differs at the top and the left counts as a top panel.
    EXPECT_EQ(appbar::PanelSide(MonitorArea { kScreen, QRect(40, 30, 1880, 1050) }), Top);
}

struct PlaceCase
{
    const char* name;
    AppBarEdge side;
    QRect window;
    QRect hidden;
    QRect floating;
};

const QRect kWork(0, 0, 1920, 1040);
constexpr int kFrame = 4;
constexpr int kStep = 16;

TEST(AppBarGeometryTest, HiddenWindowLeavesOnlyItsFrameInsideTheWorkArea)
{
    const PlaceCase cases[] = {
        { "left", Left, QRect(300, 500, 200, 100), QRect(-196, 500, 200, 100), QRect(0, 500, 200, 100) },
        { "top", Top, QRect(900, 100, 200, 100), QRect(900, -96, 200, 100), QRect(900, 0, 200, 100) },
        { "right", Right, QRect(1700, 490, 200, 100), QRect(1916, 490, 200, 100), QRect(1720, 490, 200, 100) },
        { "bottom", Bottom, QRect(900, 950, 200, 100), QRect(900, 1036, 200, 100), QRect(900, 940, 200, 100) },
        { "past the work area's end along the side", Left, QRect(300, 1000, 200, 100), QRect(-196, 940, 200, 100),
            QRect(0, 940, 200, 100) },
        { "before the work area's start along the side", Right, QRect(1800, -30, 200, 100), QRect(1916, 0, 200, 100),
            QRect(1720, 0, 200, 100) },
        { "off the screen along a top side", Top, QRect(-50, 300, 200, 100), QRect(0, -96, 200, 100),
            QRect(0, 0, 200, 100) },
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const appbar::HiddenPlacement placed = appbar::PlaceAtSide(c.side, c.window, kWork, kFrame, kStep, {});
        EXPECT_EQ(placed.hidden, c.hidden);
        EXPECT_EQ(placed.floating, c.floating);
        EXPECT_EQ(placed.steps, 0);
    }
}

struct StackCase
{
    const char* name;
    AppBarEdge side;
    QRect window;
    std::vector<QRect> obstacles;
    QRect hidden;
    int steps;
};

TEST(AppBarGeometryTest, BarsHiddenAtOneSideStackAlongIt)
{
    const StackCase cases[] = {
        // Centre 550 is above the obstacle's 570: moves up 16 at a time until clear.
        { "centre before the other bar moves backward", Left, QRect(300, 500, 200, 100), { QRect(-196, 520, 200, 100) },
            QRect(-196, 420, 200, 100), 5 },
        // Centre 550 is below the obstacle's 510: moves down until it starts at 560.
        { "centre beyond the other bar moves forward", Left, QRect(300, 500, 200, 100), { QRect(-196, 460, 200, 100) },
            QRect(-196, 564, 200, 100), 4 },
        { "a bar at another place along the side is no obstacle", Left, QRect(300, 500, 200, 100),
            { QRect(-196, 800, 200, 100) }, QRect(-196, 500, 200, 100), 0 },
        // Moving right from 900 would pass 1000: steps of 16 reach 1012 after 7.
        { "along a top side the steps are horizontal", Top, QRect(900, 100, 200, 100), { QRect(800, -96, 200, 100) },
            QRect(1012, -96, 200, 100), 7 },
        // After the first obstacle is cleared the candidate meets the second.
        { "two bars in a row are both passed", Left, QRect(300, 500, 200, 100),
            { QRect(-196, 460, 200, 100), QRect(-196, 600, 200, 100) }, QRect(-196, 708, 200, 100), 13 },
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const appbar::HiddenPlacement placed = appbar::PlaceAtSide(c.side, c.window, kWork, kFrame, kStep, c.obstacles);
        EXPECT_EQ(placed.hidden, c.hidden);
        EXPECT_EQ(placed.steps, c.steps);
        const QRect expectedFloating = c.side == Left ? c.hidden.translated(196, 0) : c.hidden.translated(0, 96);
        EXPECT_EQ(placed.floating, expectedFloating);
    }
}

TEST(AppBarGeometryTest, StackingGivesUpAfterAThousandStepsInsideTheWorkArea)
{
    // A bar that fills the whole side can never be passed.
    const appbar::HiddenPlacement placed
        = appbar::PlaceAtSide(Left, QRect(300, 500, 200, 100), kWork, kFrame, kStep, { QRect(-196, 0, 200, 1040) });
    EXPECT_EQ(placed.steps, appbar::kMaxStackingSteps);
    EXPECT_EQ(placed.hidden.left(), -196);
    EXPECT_GE(placed.hidden.top(), 0);
    EXPECT_LE(placed.hidden.top() + placed.hidden.height(), 1040);
}

TEST(AppBarGeometryTest, RevealKeepsTheVisibleEdgeInPlace)
{
    const QSize bigger(250, 120);
    EXPECT_EQ(appbar::RevealStart(Left, QRect(-196, 500, 200, 100), bigger), QRect(-246, 500, 250, 120));
    EXPECT_EQ(appbar::RevealStart(Top, QRect(900, -96, 200, 100), bigger), QRect(900, -116, 250, 120));
    EXPECT_EQ(appbar::RevealStart(Right, QRect(1916, 500, 200, 100), bigger), QRect(1916, 500, 250, 120));
    EXPECT_EQ(appbar::RevealStart(Bottom, QRect(900, 1036, 200, 100), bigger), QRect(900, 1036, 250, 120));
}

TEST(AppBarGeometryTest, SlidePositionsTruncateTowardZero)
{
    struct Row
    {
        const char* name;
        QPoint start, target;
        double value;
        QPoint expected;
    };
    const Row rows[] = {
        { "start", QPoint(300, 500), QPoint(-196, 500), 0.0, QPoint(300, 500) },
        { "halfway", QPoint(0, 0), QPoint(-196, 10), 0.5, QPoint(-98, 5) },
        // -58.8 and 2.1: toward zero, not down.
        { "negative fraction", QPoint(0, 0), QPoint(-196, 7), 0.3, QPoint(-58, 2) },
        { "positive fraction", QPoint(100, 100), QPoint(1916, 100), 0.999, QPoint(1914, 100) },
        { "end", QPoint(300, 500), QPoint(-196, 500), 1.0, QPoint(-196, 500) },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(appbar::SlidePosition(r.start, r.target, r.value), r.expected);
    }
}

TEST(AppBarGeometryTest, DragKeepsTheGrabPointUnderTheCursor)
{
    const QRect floating(100, 100, 200, 150);
    EXPECT_EQ(appbar::DraggedRect(floating, QPoint(50, 10), QPoint(400, 300), 12), QRect(350, 290, 200, 150));
    // A grab point outside the window would leave the cursor off it: centre on the caption.
    EXPECT_EQ(appbar::DraggedRect(floating, QPoint(250, 10), QPoint(400, 300), 12), QRect(300, 288, 200, 150));
}

} // namespace
