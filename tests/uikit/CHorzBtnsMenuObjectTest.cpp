#include "uikit/CHorzBtnsMenuObject.h"

#include "tests/uikit/ButtonsMenuFixtures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(CHorzBtnsMenuObjectTest, HitTestFindsTheFirstCellHoldingThePoint)
{
    // 100 x 30, four items. Without shadow the cells are 25 wide; with shadow 4 the
    // row ends at 96 and 26 and the cells are 24 wide.
    const struct
    {
        const char* name;
        int shadow;
        QPointF point;
        int item;
    } rows[] = {
        {"left edge", 0, {0, 15}, 0},
        {"shared edge goes to the first cell", 0, {25, 15}, 0},
        {"just past it", 0, {25.5, 15}, 1},
        {"right edge", 0, {100, 15}, 3},
        {"right of the row", 0, {100.5, 15}, -1},
        {"left of the row", 0, {-0.5, 15}, -1},
        {"bottom edge", 0, {60, 30}, 2},
        {"below the row", 0, {60, 30.5}, -1},
        {"above the row", 0, {60, -0.5}, -1},
        {"shadow: last cell ends at 96", 4, {96, 15}, 3},
        {"shadow: beyond 96", 4, {97, 15}, -1},
        {"shadow: second cell starts after 24", 4, {24.5, 15}, 1},
        {"shadow: bottom at 26", 4, {60, 26}, 2},
        {"shadow: below 26", 4, {60, 27}, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CHorzBtnsMenuObject object;
        buttonsmenutest::AddItems(object, 4);
        object.SetRect({0, 0, 100, 30});
        object.SetShadowSize(row.shadow);
        EXPECT_EQ(object.HitTestItem(row.point), row.item);
    }
    CHorzBtnsMenuObject empty;
    empty.SetRect({0, 0, 100, 30});
    EXPECT_EQ(empty.HitTestItem({10, 10}), -1);
}

TEST(CHorzBtnsMenuObjectTest, LayoutSplitsTheInnerRowIntoEqualCells)
{
    // Deflated by 1: x 1 to 99, y 1 to 29; cells 24.5 wide.
    CHorzBtnsMenuObject object;
    buttonsmenutest::AddItems(object, 4);
    object.SetRect({0, 0, 100, 30});
    QImage image(100, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    object.Draw(painter, true);
    const double centres[] = {13.25, 37.75, 62.25, 86.75};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(object.Item(k).iconCentre.x(), centres[k]);
        EXPECT_DOUBLE_EQ(object.Item(k).iconCentre.y(), 15.0);
        EXPECT_EQ(object.Item(k).shape.boundingRect(), QRectF(1 + 24.5 * k, 1, 24.5, 28));
    }
    EXPECT_EQ(object.WindowRegion(QSize(100, 30)), QRegion(0, 0, 100, 30));
}

} // namespace
