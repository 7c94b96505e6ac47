#include "platform/kit/PropertyListLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::kit::HitArea;
using platform::kit::ItemAction;
using platform::kit::PropertyHit;
using platform::kit::PropertyItem;
using platform::kit::PropertyListLayout;
using platform::kit::PropertyPaint;
using platform::kit::PropertyRow;
using platform::kit::ValueButton;

// A row with only the flags the layout reads.
class FakeItem : public PropertyItem
{
public:
    FakeItem(QString name, ValueButton button = ValueButton::None, bool group = false)
        : m_name(std::move(name))
        , m_button(button)
        , m_group(group)
    { }

    FakeItem* Add(std::unique_ptr<FakeItem> child)
    {
        m_children.push_back(std::move(child));
        return m_children.back().get();
    }

    const QString& GetName() const override { return m_name; }
    const QString& GetDescription() const override { return m_name; }
    bool IsListed() const override { return m_listed; }
    bool IsEnabled() const override { return true; }
    bool IsGroup() const override { return m_group; }
    bool IsExpanded() const override { return m_expanded; }
    void Expand(bool expanded) override { m_expanded = expanded; }
    bool IsValueList() const override { return false; }
    int GetSubItemsCount() const override { return int(m_children.size()); }
    PropertyItem* GetListedSubItem(int index) const override { return m_children.at(size_t(index)).get(); }
    QString FormatValue() const override { return {}; }
    bool IsModified() const override { return false; }
    ValueButton GetValueButton() const override { return m_button; }
    bool IsButtonPressed() const override { return false; }
    void SetButtonPressed(bool) override { }
    bool HasOpenEditor() const override { return false; }
    bool HasInPlaceEditor() const override { return false; }
    QStringList GetChoices() const override { return {}; }
    bool IsTextTyped() const override { return false; }
    bool IsWholeNumber() const override { return false; }
    QComboBox* CreateCombo(QWidget*, const QRect&) override { return nullptr; }
    bool ClampValue(const QString&) override { return false; }
    void DrawName(PropertyPaint&, const QRect&) override { }
    void DrawValue(PropertyPaint&, const QRect&) override { }
    void DrawButton(PropertyPaint&, const QRect&) override { }
    void OnClickButton() override { }
    ItemAction OnDblClkValue() override { return ItemAction::None; }
    ItemAction OnKeyPress(int) override { return ItemAction::None; }
    Qt::CursorShape GetValueCursor() const override { return Qt::ArrowCursor; }

    bool m_listed = true;
    bool m_expanded = true;

private:
    QString m_name;
    ValueButton m_button;
    bool m_group;
    std::vector<std::unique_ptr<FakeItem>> m_children;
};

// Two groups: "Capture" with a switch and a hidden option, "Output" with a folder row.
struct Tree
{
    Tree()
    {
        capture = std::make_unique<FakeItem>(QStringLiteral("Capture"), ValueButton::None, true);
        output = std::make_unique<FakeItem>(QStringLiteral("Output"), ValueButton::None, true);
        sound = capture->Add(std::make_unique<FakeItem>(QStringLiteral("Play Sound"), ValueButton::CheckBox));
        hidden = capture->Add(std::make_unique<FakeItem>(QStringLiteral("Hidden Setting")));
        hidden->m_listed = false;
        folder = output->Add(std::make_unique<FakeItem>(QStringLiteral("Capture Folder"), ValueButton::Ellipsis));
    }
    std::vector<PropertyItem*> TopLevel() const { return { capture.get(), output.get() }; }

    std::unique_ptr<FakeItem> capture;
    std::unique_ptr<FakeItem> output;
    FakeItem* sound;
    FakeItem* hidden;
    FakeItem* folder;
};

PropertyListLayout makeLayout(QSize client, int searchHeight, int descriptionHeight)
{
    PropertyListLayout layout;
    layout.SetClientSize(client);
    layout.SetRowHeight(20);
    layout.SetNameWidth(150);
    layout.SetSearchHeight(searchHeight);
    layout.SetDescriptionHeight(descriptionHeight);
    return layout;
}

std::vector<QString> names(const std::vector<PropertyRow>& rows)
{
    std::vector<QString> result;
    for (const PropertyRow& row : rows)
        result.push_back(row.item->GetName() + QString(row.depth, u'>'));
    return result;
}

TEST(PropertyListLayoutTest, FlattenListsExpandedGroupsAndSkipsUnlistedItems)
{
    Tree tree;
    EXPECT_EQ(names(PropertyListLayout::Flatten(tree.TopLevel())),
        (std::vector<QString> { "Capture", "Play Sound>", "Output", "Capture Folder>" }));
    tree.capture->m_expanded = false;
    EXPECT_EQ(names(PropertyListLayout::Flatten(tree.TopLevel())),
        (std::vector<QString> { "Capture", "Output", "Capture Folder>" }));
}

TEST(PropertyListLayoutTest, FilterKeepsMatchesWithTheirGroupsEvenCollapsed)
{
    Tree tree;
    tree.output->m_expanded = false;
    EXPECT_EQ(names(PropertyListLayout::Flatten(tree.TopLevel(), QStringLiteral("folder"))),
        (std::vector<QString> { "Output", "Capture Folder>" }));
    EXPECT_EQ(names(PropertyListLayout::Flatten(tree.TopLevel(), QStringLiteral("setting"))), (std::vector<QString> {}))
        << "an unlisted item stays out even when its name matches";
}

TEST(PropertyListLayoutTest, RowHeightIsTextPlusTenButAtLeastOneAndAHalfSmallIcons)
{
    struct Case
    {
        const char* name;
        int text;
        int icon;
        int height;
    };
    const Case cases[] = {
        { "text wins", 15, 16, 25 },
        { "icon wins", 13, 16, 24 },
        { "20-pixel icons", 14, 20, 30 },
        { "24-pixel icons, large text", 27, 24, 37 },
        { "odd icon size truncates", 10, 17, 25 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PropertyListLayout::RowHeight(c.text, c.icon), c.height);
    }
}

TEST(PropertyListLayoutTest, DescriptionKeepsItsMinimumAndLeavesTheMinimumForRows)
{
    EXPECT_EQ(PropertyListLayout::DescriptionHeight(50, 90, 400), 90);
    EXPECT_EQ(PropertyListLayout::DescriptionHeight(120, 90, 400), 120);
    EXPECT_EQ(PropertyListLayout::DescriptionHeight(350, 90, 400), 310);
}

TEST(PropertyListLayoutTest, HitTestFindsEachPartOfARow)
{
    Tree tree;
    const std::vector<PropertyRow> rows = PropertyListLayout::Flatten(tree.TopLevel());
    const PropertyListLayout layout = makeLayout({ 300, 200 }, 24, 60);
    // Rows start under the search box: row 0 at y 24, row 1 at 44, row 3 at 84.
    struct Case
    {
        const char* name;
        QPoint point;
        PropertyHit hit;
    };
    const Case cases[] = {
        { "search box", { 10, 10 }, { -1, HitArea::Search } },
        { "group expand box", { 10, 30 }, { 0, HitArea::ExpandBox } },
        { "group name spans the row", { 250, 30 }, { 0, HitArea::Name } },
        { "sub-item name", { 60, 50 }, { 1, HitArea::Name } },
        { "column split, left", { 148, 50 }, { 1, HitArea::ColumnSplit } },
        { "column split, right", { 152, 50 }, { 1, HitArea::ColumnSplit } },
        { "check box 4 pixels in", { 155, 50 }, { 1, HitArea::CheckBox } },
        { "check box right edge", { 154 + 16, 50 }, { 1, HitArea::CheckBox } },
        { "value right of the check box", { 154 + 17, 50 }, { 1, HitArea::Value } },
        { "ellipsis button at the right end", { 285, 90 }, { 3, HitArea::Button } },
        { "value left of the button", { 275, 90 }, { 3, HitArea::Value } },
        { "below the last row", { 100, 120 }, {} },
        { "description split", { 100, 139 }, { -1, HitArea::DescriptionSplit } },
        { "description", { 100, 170 }, { -1, HitArea::Description } },
        { "outside", { 400, 50 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.HitTest(rows, c.point), c.hit);
    }
    // The check box is square and leaves the row's last pixel, where the grid line is
    // drawn, to the line.
    const QRect box = layout.CheckBoxRect(1);
    EXPECT_EQ(box.width(), box.height());
    EXPECT_GT(box.top(), layout.RowRect(1).top() - 1);
    EXPECT_LT(box.bottom(), layout.RowRect(1).bottom());
}

TEST(PropertyListLayoutTest, ScrolledRowsMoveUpByWholeRows)
{
    Tree tree;
    const std::vector<PropertyRow> rows = PropertyListLayout::Flatten(tree.TopLevel());
    PropertyListLayout layout = makeLayout({ 300, 60 }, 0, 0);
    layout.SetScrollOffset(40);
    EXPECT_EQ(layout.VisibleRowCount(), 3);
    EXPECT_EQ(layout.RowRect(2), QRect(0, 0, 300, 20));
    EXPECT_EQ(layout.HitTest(rows, { 60, 25 }), (PropertyHit { 3, HitArea::Name }));
}

} // namespace
