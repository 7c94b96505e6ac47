#include "capture/selection/CGrabTrackerObj.h"

#include "tests/capture/SelectionFakes.h"

#include <gtest/gtest.h>

namespace {

using capture::TrackRect;
using testsupport::FakeTrackerHost;

TEST(CGrabTrackerObjTest, HandleRadiusFollowsTheSmallIconWidth)
{
    const std::pair<int, int> cases[] = { { 16, 3 }, { 20, 4 }, { 24, 5 }, { 32, 5 } };
    for (const auto& [iconWidth, radius] : cases) {
        SCOPED_TRACE(iconWidth);
        EXPECT_EQ(CGrabTrackerObj::HandleRadius(iconWidth), radius);
    }
}

TEST(CGrabTrackerObjTest, HandlesSitOnTheCornersAndHalvedMiddlesOfTheNormalisedRectangle)
{
    FakeTrackerHost host;
    CGrabTrackerObj tracker(host, 16);
    tracker.SetTrackRect({ 110, 70, 10, 20 }); // drawn up and to the left
    const QPoint expected[] = { { 10, 20 }, { 60, 20 }, { 110, 20 }, { 110, 45 }, { 110, 70 }, { 60, 70 },
        { 10, 70 }, { 10, 45 } };
    for (int handle = 1; handle <= 8; ++handle) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(tracker.GetHandlePoint(handle), expected[handle - 1]);
    }
    tracker.SetTrackRect({ 0, 0, 7, 5 }); // odd sizes halve downwards
    EXPECT_EQ(tracker.GetHandlePoint(2), QPoint(3, 0));
    EXPECT_EQ(tracker.GetHandlePoint(8), QPoint(0, 2));
}

TEST(CGrabTrackerObjTest, HitTestFindsTheFirstHandleWhoseAreaHoldsThePoint)
{
    // (10, 20, 110, 70) with radius 3: corner squares of 7 x 7, edges that stop r short
    // of the corners (x 13..107 on the top edge, y 23..67 on the sides).
    struct Case
    {
        const char* name;
        QPoint point;
        int handle;
    };
    const Case cases[] = {
        { "top-left corner", { 10, 20 }, 1 },
        { "corner square's far pixel", { 13, 23 }, 1 },
        { "corner wins where the edge starts", { 13, 20 }, 1 },
        { "top edge", { 14, 20 }, 2 },
        { "top edge, r above", { 60, 17 }, 2 },
        { "above the top edge's area", { 60, 16 }, 0 },
        { "top edge wins at its far end", { 107, 20 }, 2 },
        { "top-right corner", { 108, 20 }, 3 },
        { "right edge", { 110, 45 }, 4 },
        { "bottom-right corner", { 112, 72 }, 5 },
        { "bottom edge", { 60, 72 }, 6 },
        { "bottom-left corner", { 10, 72 }, 7 },
        { "left edge", { 12, 45 }, 8 },
        { "inside, on no handle", { 60, 45 }, 0 },
        { "far outside", { 500, 500 }, 0 },
    };
    FakeTrackerHost host;
    for (const TrackRect& stored : { TrackRect { 10, 20, 110, 70 }, TrackRect { 110, 70, 10, 20 } }) {
        CGrabTrackerObj tracker(host, 16);
        tracker.SetTrackRect(stored);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(tracker.HitTest(c.point), c.handle);
        }
        EXPECT_EQ(tracker.GetRect(), (TrackRect { 10, 20, 110, 70 })) << "hit testing normalises the rectangle";
    }
}

TEST(CGrabTrackerObjTest, HandleCursorsPointAlongTheirEdges)
{
    FakeTrackerHost host;
    CGrabTrackerObj tracker(host, 16);
    const Qt::CursorShape expected[] = { Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
        Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor };
    for (int handle = 1; handle <= 8; ++handle)
        EXPECT_EQ(tracker.GetHandleCursor(handle), expected[handle - 1]) << handle;
}

TEST(CGrabTrackerObjTest, SetTrackRectClampsEachCoordinateAndRepaintsOldAndNewPlace)
{
    FakeTrackerHost host({ -200, 0, 1000, 800 });
    CGrabTrackerObj tracker(host, 16);
    EXPECT_TRUE(tracker.SetTrackRect({ 10, 20, 110, 70 }));
    // The empty start rectangle (0,0,0,0) inflated by 10 takes part in the union.
    ASSERT_EQ(host.m_invalidated.size(), 1u);
    EXPECT_EQ(host.m_invalidated.back(), (TrackRect { -10, -10, 120, 80 }));

    EXPECT_TRUE(tracker.SetTrackRect({ 30, 20, 130, 70 }));
    EXPECT_EQ(host.m_invalidated.back(), (TrackRect { 0, 10, 140, 80 }));

    host.m_invalidated.clear();
    EXPECT_FALSE(tracker.SetTrackRect({ 30, 20, 130, 70 }));
    EXPECT_TRUE(host.m_invalidated.empty()) << "an unchanged rectangle repaints nothing";

    EXPECT_TRUE(tracker.SetTrackRect({ -300, 700, 1100, 900 }));
    EXPECT_EQ(tracker.GetRect(), (TrackRect { -200, 700, 1000, 800 }));
    EXPECT_TRUE(tracker.SetTrackRect({ 1100, 900, -300, -5 }));
    EXPECT_EQ(tracker.GetRect(), (TrackRect { 1000, 800, -200, 0 })) << "clamping keeps the rectangle inside out";
}

TEST(CGrabTrackerObjTest, DrawShowsTheFrozenScreenInsideWithBorderAndHandles)
{
    FakeTrackerHost host({ 0, 0, 200, 100 });
    const QImage frozen = testsupport::gradientScreen(200, 100);
    QImage target(200, 100, QImage::Format_ARGB32);
    target.fill(Qt::black);

    CGrabTrackerObj tracker(host, 16);
    tracker.SetTrackRect({ 120, 80, 20, 20 });
    {
        QPainter painter(&target);
        tracker.Draw(painter, frozen);
    }
    const QRgb red = qRgb(255, 0, 0);
    const QRgb handleFill = qRgb(255, 164, 164);
    struct Case
    {
        const char* name;
        QPoint pixel;
        QRgb colour;
    };
    const Case cases[] = {
        { "inside shows the frozen pixel", { 40, 21 }, qRgb(40, 21, 77) },
        { "inside, near the far corner", { 110, 72 }, qRgb(110, 72, 77) },
        { "top border on the first row", { 40, 20 }, red },
        { "bottom border on the last row", { 40, 79 }, red },
        { "left border on the first column", { 20, 40 }, red },
        { "right border on the last column", { 119, 40 }, red },
        { "border between two handles", { 30, 20 }, red },
        { "corner handle centre", { 20, 20 }, handleFill },
        { "middle handle centre", { 70, 20 }, handleFill },
        { "outside stays", { 10, 10 }, qRgb(0, 0, 0) },
        { "right of the rectangle stays", { 130, 50 }, qRgb(0, 0, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(target.pixel(c.pixel), c.colour);
    }
}

} // namespace
