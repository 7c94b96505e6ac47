#include "uikit/CRadialBtnsMenuObject.h"

#include "tests/uikit/ButtonsMenuFixtures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using buttonsmenutest::AddItems;
using buttonsmenutest::AtAngle;

// Six items, the last in the centre, item 0 centred straight up-left at 126 degrees:
// five ring sectors of 72 degrees starting at 90, 162, 234, 306 and 18.
struct RadialFixture
{
    explicit RadialFixture(int items = 6, bool centre = true, double startAngle = 126.0, QRectF rect = {0, 0, 100, 100})
    {
        AddItems(object, items);
        object.SetCentreButton(centre);
        object.SetStartAngle(startAngle);
        object.SetRect(rect);
    }
    void Layout()
    {
        QImage image(object.Rect().size().toSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        object.Draw(painter, true);
    }
    CRadialBtnsMenuObject object;
};

TEST(CRadialBtnsMenuObjectTest, HitTestFindsTheSectorByAngleAndTheCentreByDistance)
{
    // 100 x 100: centre (50, 50), outer radius 48, centre circle up to 0.4 * 48 + 1 = 20.2.
    const QPointF c(50, 50);
    const struct
    {
        const char* name;
        QPointF point;
        int item;
    } rows[] = {
        {"126 degrees", AtAngle(c, 126, 35), 0},
        {"198 degrees", AtAngle(c, 198, 35), 1},
        {"270 degrees", AtAngle(c, 270, 35), 2},
        {"342 degrees", AtAngle(c, 342, 35), 3},
        {"54 degrees", AtAngle(c, 54, 35), 4},
        {"just past 90 starts item 0", AtAngle(c, 91, 35), 0},
        {"just short of 90 ends item 4", AtAngle(c, 89, 35), 4},
        {"just short of 18 ends item 3", AtAngle(c, 17, 35), 3},
        {"just past 18 starts item 4", AtAngle(c, 19, 35), 4},
        {"0 degrees lies in item 3", AtAngle(c, 0, 35), 3},
        {"exact centre", c, 5},
        {"inside the centre circle", QPointF(70, 50), 5},
        {"just outside the centre circle", QPointF(50, 71), 2},
        {"on the outer edge", QPointF(50, 98), 2},
        {"beyond the outer edge", QPointF(50, 99), -1},
        {"corner of the square", QPointF(2, 2), -1},
    };
    RadialFixture fixture;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fixture.object.HitTestItem(row.point), row.item);
    }
}

TEST(CRadialBtnsMenuObjectTest, HitTestOfOtherShapes)
{
    const struct
    {
        const char* name;
        int items;
        bool centre;
        double start;
        QRectF rect;
        int shadow;
        QPointF point;
        int item;
    } rows[] = {
        {"no centre button: centre hits nothing", 5, false, 126, {0, 0, 100, 100}, 0, {50, 50}, -1},
        {"no centre button: ring still hits", 5, false, 126, {0, 0, 100, 100}, 0, {50, 85}, 2},
        {"only the centre item: ring hits nothing", 1, true, 90, {0, 0, 100, 100}, 0, {50, 85}, -1},
        {"no items at all", 0, false, 90, {0, 0, 100, 100}, 0, {50, 85}, -1},
        // Four sectors round 0 degrees: item 0 covers -45 to 45.
        {"item 0 below the 0-degree line", 4, false, 0, {0, 0, 100, 100}, 0, AtAngle({50, 50}, 350, 35), 0},
        {"item 0 above it", 4, false, 0, {0, 0, 100, 100}, 0, AtAngle({50, 50}, 10, 35), 0},
        {"item 3 ends at 315", 4, false, 0, {0, 0, 100, 100}, 0, AtAngle({50, 50}, 314, 35), 3},
        {"item 0 starts at 315", 4, false, 0, {0, 0, 100, 100}, 0, AtAngle({50, 50}, 316, 35), 0},
        // 140 x 100: the square is centred, x from 20 to 120, centre (70, 50), radius 48.
        {"wide rect, left edge of the circle", 4, false, 0, {0, 0, 140, 100}, 0, {22, 50}, 2},
        {"wide rect, left of the circle", 4, false, 0, {0, 0, 140, 100}, 0, {21, 50}, -1},
        // Shadow 5: centre (47.5, 47.5), radius 45.5.
        {"shadow shrinks the circle", 4, false, 0, {0, 0, 100, 100}, 5, {47.5, 94}, -1},
        {"shadow moves the centre", 4, false, 0, {0, 0, 100, 100}, 5, {47.5, 92.5}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RadialFixture fixture(row.items, row.centre, row.start, row.rect);
        fixture.object.SetShadowSize(row.shadow);
        EXPECT_EQ(fixture.object.HitTestItem(row.point), row.item);
    }
}

TEST(CRadialBtnsMenuObjectTest, LayoutPutsIconsTwoThirdsOutAndTheLastItemInTheCentre)
{
    // Square (3, 3) to (97, 97): R = 47, r = 0.2 * 94 + 1 = 19.8, icons at 94 / 3 from (50, 50).
    const struct
    {
        QPointF icon;
        double angle;
    } ring[] = {
        {{31.583, 24.651}, 126}, {{20.2, 59.683}, 198}, {{50.0, 81.333}, 270}, {{79.8, 59.683}, 342}, {{68.417, 24.651}, 54},
    };
    RadialFixture fixture;
    EXPECT_EQ(fixture.object.Item(0).iconCentre, QPointF(-1, -1)) << "unset until drawn";
    fixture.Layout();
    const QPointF c(50, 50);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const CButtonsMenuItem& item = fixture.object.Item(k);
        EXPECT_NEAR(item.iconCentre.x(), ring[k].icon.x(), 0.01);
        EXPECT_NEAR(item.iconCentre.y(), ring[k].icon.y(), 0.01);
        EXPECT_FALSE(item.isCentre);
        EXPECT_TRUE(item.shape.contains(AtAngle(c, ring[k].angle, 30)));
        EXPECT_TRUE(item.shape.contains(AtAngle(c, ring[k].angle + 35, 46)));
        EXPECT_FALSE(item.shape.contains(AtAngle(c, ring[k].angle + 37, 30))) << "next sector";
        EXPECT_FALSE(item.shape.contains(AtAngle(c, ring[k].angle, 18))) << "centre circle";
        EXPECT_FALSE(item.shape.contains(AtAngle(c, ring[k].angle, 48))) << "outside the ring";
    }
    const CButtonsMenuItem& centre = fixture.object.Item(5);
    EXPECT_TRUE(centre.isCentre);
    EXPECT_EQ(centre.iconCentre, c);
    EXPECT_TRUE(centre.shape.contains(QPointF(50, 69.5)));
    EXPECT_FALSE(centre.shape.contains(QPointF(50, 70.5)));
}

TEST(CRadialBtnsMenuObjectTest, AddingAnItemLaysTheRingOutAgain)
{
    RadialFixture fixture(4, false, 90);
    fixture.Layout();
    // Four sectors of 90 degrees: item 1 centred at 180, straight left.
    EXPECT_NEAR(fixture.object.Item(1).iconCentre.x(), 50 - 94.0 / 3, 0.01);
    fixture.object.AddItem(200, 0);
    fixture.Layout();
    // Five sectors of 72: item 1 at 162 degrees.
    EXPECT_NEAR(fixture.object.Item(1).iconCentre.y(), 50 - 94.0 / 3 * 0.309017, 0.01);
    EXPECT_GE(fixture.object.Item(4).iconCentre.x(), 0.0);
}

TEST(CRadialBtnsMenuObjectTest, WindowRegionIsTheEllipseWithAHoleWithoutACentreButton)
{
    const struct
    {
        const char* name;
        bool centre;
        QPoint point;
        bool inside;
    } rows[] = {
        {"centre kept with a centre button", true, {50, 50}, true},
        {"corner cut", true, {2, 2}, false},
        {"ring kept", true, {50, 15}, true},
        // Hole: radius 20 round (50.5, 50.5).
        {"centre cut without a centre button", false, {50, 50}, false},
        {"inside the hole", false, {50, 33}, false},
        {"ring kept without a centre button", false, {50, 15}, true},
        {"corner cut without a centre button", false, {2, 2}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RadialFixture fixture(5, row.centre);
        EXPECT_EQ(fixture.object.WindowRegion(QSize(100, 100)).contains(row.point), row.inside);
    }
}

} // namespace
