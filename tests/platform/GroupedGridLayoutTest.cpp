#include "platform/kit/GroupedGridLayout.h"

#include <gtest/gtest.h>

namespace {

using platform::kit::GridRow;
using platform::kit::GroupedGridLayout;

// Two groups of two files and one of one: rows 0 (g1) 1 2 | 3 (g2) 4 5 | 6 (g3) 7.
std::vector<GridRow> ThreeGroups()
{
    return {
        { true, "g1", { "Today" } },
        { false, "/a/red.png", { "red" } },
        { false, "/a/Green.png", { "Green" } },
        { true, "g2", { "Yesterday" } },
        { false, "/b/blue.png", { "blue" } },
        { false, "/b/grey.png", { "grey" } },
        { true, "g3", { "Older" } },
        { false, "/c/reed.png", { "reed" } },
    };
}

TEST(GroupedGridLayoutTest, CollapsedGroupsHideTheirItemsAndFollowTheirKeys)
{
    GroupedGridLayout layout;
    layout.SetRows(ThreeGroups());
    EXPECT_EQ(layout.VisibleRows(), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }));
    layout.SetExpanded(3, false);
    EXPECT_EQ(layout.VisibleRows(), (std::vector<int> { 0, 1, 2, 3, 6, 7 }));
    EXPECT_EQ(layout.RowAtLine(4), 6);
    EXPECT_EQ(layout.LineOf(4), -1);

    // The first group vanishes; "g2" stays collapsed at its new place.
    std::vector<GridRow> rows = ThreeGroups();
    rows.erase(rows.begin(), rows.begin() + 3);
    layout.SetRows(rows);
    EXPECT_FALSE(layout.IsExpanded(0));
    EXPECT_EQ(layout.VisibleRows(), (std::vector<int> { 0, 3, 4 }));
}

TEST(GroupedGridLayoutTest, SearchMatchesItemsWithoutRegardToCaseAndHidesEmptyGroups)
{
    GroupedGridLayout layout;
    layout.SetRows(ThreeGroups());
    EXPECT_TRUE(layout.SetFilterText(0, "RE"));
    EXPECT_FALSE(layout.SetFilterText(0, "re")) << "the same search in other case is no change";
    // "red", "Green", "grey" and "reed" contain "re"; "blue" does not.
    EXPECT_EQ(layout.VisibleRows(), (std::vector<int> { 0, 1, 2, 3, 5, 6, 7 }));
    layout.SetFilterText(0, "ee");
    EXPECT_EQ(layout.VisibleRows(), (std::vector<int> { 0, 2, 6, 7 })) << "Yesterday holds no match";
    EXPECT_TRUE(layout.SetFilterText(0, QString()));
    EXPECT_FALSE(layout.HasFilter());
    EXPECT_EQ(layout.VisibleRows().size(), 8u);
}

TEST(GroupedGridLayoutTest, HiddenGroupsLetTheirItemsStandFlat)
{
    GroupedGridLayout layout;
    layout.SetRows(ThreeGroups());
    layout.SetHiddenTest([&layout](int row) { return layout.Row(row).group; });
    EXPECT_EQ(layout.VisibleRows(), (std::vector<int> { 1, 2, 4, 5, 7 }));
}

TEST(GroupedGridLayoutTest, ClicksSelectWholeRowsAndKeepThemAcrossRebuilds)
{
    GroupedGridLayout layout;
    layout.SetRows(ThreeGroups());
    layout.Click(1, false, false);
    layout.Click(4, false, true); // Shift: 1 to 4 in drawn order
    EXPECT_EQ(layout.SelectedRows(), (std::vector<int> { 1, 2, 3, 4 }));
    layout.Click(2, true, false); // Ctrl toggles one row off
    EXPECT_EQ(layout.SelectedRows(), (std::vector<int> { 1, 3, 4 }));
    EXPECT_EQ(layout.CurrentRow(), 2);

    std::vector<GridRow> rows = ThreeGroups();
    rows.insert(rows.begin() + 1, GridRow { false, "/a/new.png", { "new" } });
    layout.SetRows(rows);
    EXPECT_EQ(layout.SelectedRows(), (std::vector<int> { 2, 4, 5 }));
    EXPECT_EQ(layout.CurrentRow(), 3);

    layout.SetExpanded(0, false);
    layout.MoveCurrent(1, false); // the current row is hidden: moving starts at the top
    EXPECT_EQ(layout.CurrentRow(), 0);
    layout.MoveCurrent(100, true);
    EXPECT_EQ(layout.CurrentRow(), 8);
    EXPECT_EQ(layout.SelectedRows(), (std::vector<int> { 0, 4, 5, 6, 7, 8 }));
}

} // namespace
