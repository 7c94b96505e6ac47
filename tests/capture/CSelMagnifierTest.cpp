#include "capture/selection/CSelMagnifier.h"

#include "tests/capture/SelectionFakes.h"

#include <gtest/gtest.h>

namespace {

using capture::TrackRect;

// A lens of 100 x 120 with the cursor offset (16, 16) on a 1000 x 800 screen. The four
// places for a point (x, y): right-below (x+16, y+16), right-above (x+16, y-136),
// left-below (x-116, y+16), left-above (x-116, y-136).
TEST(CSelMagnifierTest, PlacementFollowsTheRoomOnTheScreenAndAvoidsTheDrawnRectangle)
{
    struct Case
    {
        const char* name;
        QPoint point;
        TrackRect avoid;
        TrackRect expected;
    };
    const TrackRect none;
    const Case cases[] = {
        { "room everywhere: right-below", { 500, 400 }, none, { 516, 416, 616, 536 } },
        { "top-left corner: right-below", { 5, 5 }, none, { 21, 21, 121, 141 } },
        { "left edge near the bottom: right-above", { 5, 790 }, none, { 21, 654, 121, 774 } },
        { "left edge, right-below taken: right-above", { 5, 400 }, { 0, 400, 300, 600 }, { 21, 264, 121, 384 } },
        { "left edge, both taken: right-below", { 5, 400 }, { 0, 0, 1000, 800 }, { 21, 416, 121, 536 } },
        { "right edge at the top: left-below", { 990, 5 }, none, { 874, 21, 974, 141 } },
        { "bottom-right corner: left-above", { 990, 790 }, none, { 874, 654, 974, 774 } },
        { "right edge, left-below taken: left-above", { 990, 400 }, { 800, 420, 1000, 600 }, { 874, 264, 974, 384 } },
        { "top edge, right-below taken: left-below", { 500, 5 }, { 510, 0, 700, 300 }, { 384, 21, 484, 141 } },
        { "top edge, both taken: right-below", { 500, 5 }, { 0, 0, 1000, 300 }, { 516, 21, 616, 141 } },
        { "bottom edge, right-above taken: left-above", { 500, 790 }, { 510, 600, 700, 800 }, { 384, 654, 484, 774 } },
        { "room everywhere, right-below taken: left-above", { 500, 400 }, { 510, 410, 700, 700 }, { 384, 264, 484, 384 } },
        { "room everywhere, all taken: right-below", { 500, 400 }, { 300, 200, 700, 600 }, { 516, 416, 616, 536 } },
        { "an inside-out rectangle is avoided as well", { 500, 400 }, { 700, 700, 510, 410 }, { 384, 264, 484, 384 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSelMagnifier::ChoosePlacement(c.point, { 100, 120 }, { 16, 16 }, { 0, 0, 1000, 800 }, c.avoid),
            c.expected);
    }
}

TEST(CSelMagnifierTest, PlacingPutsTheLabelOnTheSideAwayFromTheCursor)
{
    testsupport::FakeTrackerHost host;
    CSelMagnifier magnifier(host, 16, testsupport::smallMetrics().magnifier);
    EXPECT_EQ(magnifier.LensSize(), QSize(100, 120));

    magnifier.Place({ 500, 400 }, {});
    EXPECT_EQ(magnifier.GetRect(), (TrackRect { 516, 416, 616, 536 }));
    EXPECT_FALSE(magnifier.IsLabelOnTop());
    EXPECT_FALSE(host.m_redrawn.empty());

    magnifier.Place({ 990, 790 }, {});
    EXPECT_EQ(magnifier.GetRect(), (TrackRect { 874, 654, 974, 774 }));
    EXPECT_TRUE(magnifier.IsLabelOnTop());
}

TEST(CSelMagnifierTest, LabelShowsTheFirstSizeThatExistsElseThePosition)
{
    struct Case
    {
        const char* name;
        std::optional<TrackRect> tracker;
        TrackRect client;
        TrackRect window;
        QString expected;
    };
    const Case cases[] = {
        { "tracker", TrackRect { 10, 20, 110, 70 }, { 0, 0, 30, 40 }, {}, "Size: 100 x 50" },
        { "inside-out tracker", TrackRect { 110, 70, 10, 20 }, {}, {}, "Size: 100 x 50" },
        { "flat tracker gives way to the client area", TrackRect { 10, 20, 110, 20 }, { 0, 0, 30, 40 }, {},
            "Size: 30 x 40" },
        { "window highlight", std::nullopt, {}, { 5, 5, 25, 15 }, "Size: 20 x 10" },
        { "nothing: the position, negative left of the primary", TrackRect {}, {}, {}, "Pos: -300, 12" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSelMagnifier::LabelText(c.tracker ? &*c.tracker : nullptr, c.client, c.window, { -300, 12 }),
            c.expected);
    }
}

} // namespace
