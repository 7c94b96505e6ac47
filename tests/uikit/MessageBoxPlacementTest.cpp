#include "uikit/MessageBoxPlacement.h"

#include <gtest/gtest.h>

namespace {

const QRect kWorkArea(0, 0, 1920, 1040);
const QSize kBox(400, 150);

struct PlacementCase
{
    const char* name;
    QRect asker;
    QRect widget;
};

QRect placed(const PlacementCase& c)
{
    return { MessageBoxFramePosition(kBox, c.asker, kWorkArea, c.widget), kBox };
}

TEST(MessageBoxPlacementTest, ABoxOpensCentredOnTheWindowThatAsked)
{
    const PlacementCase cases[] = {
        { "a dialog left of the centre", QRect(100, 200, 600, 400), QRect() },
        { "a window at the bottom right", QRect(1200, 500, 600, 500), QRect() },
        { "a window on a second screen's side of the desktop", QRect(1000, 0, 900, 1000), QRect() },
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect box = placed(c);
        // Centres of even sizes may differ by the half pixel QRect rounds away.
        EXPECT_LE((box.center() - c.asker.center()).manhattanLength(), 1);
    }
}

TEST(MessageBoxPlacementTest, ABoxOfTheMainWindowOpensOnTheWorkAreaClearOfTheWidget)
{
    const PlacementCase cases[] = {
        { "widget at the right edge", QRect(), QRect(1720, 400, 200, 240) },
        { "widget in the middle: the box goes beside it", QRect(), QRect(860, 420, 200, 240) },
        { "widget right of the middle: the box goes left", QRect(), QRect(1000, 420, 200, 240) },
        { "a wide widget across the middle: above or below", QRect(), QRect(0, 450, 1920, 100) },
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect box = placed(c);
        EXPECT_FALSE(box.intersects(c.widget));
        EXPECT_TRUE(kWorkArea.contains(box));
    }
    // Where the widget leaves the centre free, the box stands in the centre.
    EXPECT_EQ(placed(cases[0]).center(), kWorkArea.center());
}

TEST(MessageBoxPlacementTest, ABoxStaysOnTheWorkAreaWhereverTheAskerIs)
{
    const PlacementCase cases[] = {
        { "asker off the left edge", QRect(-500, 100, 400, 300), QRect() },
        { "asker in the bottom right corner", QRect(1800, 980, 300, 200), QRect() },
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(kWorkArea.contains(placed(c)));
    }
    // A box larger than the work area keeps its top-left corner, and so its caption, on it.
    EXPECT_EQ(MessageBoxFramePosition(QSize(2500, 1500), QRect(), kWorkArea, QRect()), kWorkArea.topLeft());
}

} // namespace
