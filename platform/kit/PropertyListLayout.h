#pragma once

#include "platform/kit/PropertyItem.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace platform::kit {

// One laid-out row: the item and how deep it sits under top-level items.
struct PropertyRow
{
    PropertyItem* item = nullptr;
    int depth = 0;
};

enum class HitArea {
    None,
    Search,
    ExpandBox,
    Name,
    ColumnSplit,
    Value,
    Button,
    CheckBox,
    DescriptionSplit,
    Description
};

struct PropertyHit
{
    int row = -1;
    HitArea area = HitArea::None;
    bool operator==(const PropertyHit&) const = default;
};

// Where a property list puts its search box, rows, value cells, buttons and
// description area, and what a point hits. Display-free: the widget feeds it sizes.
class PropertyListLayout
{
public:
    // Pixels either side of a split line in which it can be dragged.
    static constexpr int kSplitZone = 2;

    // The listed rows in order: expanded groups show their listed sub-items. With a
    // filter, every item whose name contains it (any case) is listed with the groups
    // above it, expanded or not.
    [[nodiscard]] static std::vector<PropertyRow> Flatten(
        const std::vector<PropertyItem*>& topLevel, const QString& filter = {});
    // The text height + 10, but at least 3/2 of a small icon's width.
    [[nodiscard]] static int RowHeight(int textHeight, int smallIconWidth);
    // The stored height kept between the minimum and what leaves the minimum for rows.
    [[nodiscard]] static int DescriptionHeight(int stored, int minimum, int available);
    // A group with a listed sub-item: only such a row expands and shows an expand box.
    [[nodiscard]] static bool HasListedSubItems(const PropertyItem* item);

    void SetClientSize(QSize size) { m_client = size; }
    void SetRowHeight(int height) { m_rowHeight = height; }
    // The left edge of the value column; clamped into the rows when laid out.
    void SetNameWidth(int width) { m_nameWidth = width; }
    void SetSearchHeight(int height) { m_searchHeight = height; }
    // 0 hides the description area.
    void SetDescriptionHeight(int height) { m_descriptionHeight = height; }
    void SetScrollOffset(int pixels) { m_scroll = pixels; }

    [[nodiscard]] int GetRowHeight() const { return m_rowHeight; }
    [[nodiscard]] int ValueColumnLeft() const;
    [[nodiscard]] QRect SearchRect() const;
    [[nodiscard]] QRect RowsRect() const;
    [[nodiscard]] QRect DescriptionRect() const;
    // Rows that fit in the rows area at once, at least 1.
    [[nodiscard]] int VisibleRowCount() const;

    [[nodiscard]] QRect RowRect(int row) const;
    [[nodiscard]] QRect ExpandBoxRect(const PropertyRow& row, int index) const;
    [[nodiscard]] QRect NameRect(const PropertyRow& row, int index) const;
    [[nodiscard]] QRect ValueRect(int index) const;
    // The value button at the right end of the value cell, square.
    [[nodiscard]] QRect ButtonRect(int index) const;
    // A square 4 pixels into the value column, a pixel clear of the row's top and of
    // the grid line at its bottom.
    [[nodiscard]] QRect CheckBoxRect(int index) const;

    [[nodiscard]] PropertyHit HitTest(const std::vector<PropertyRow>& rows, QPoint point) const;

private:
    [[nodiscard]] static bool HasValueCell(const PropertyItem* item);

    QSize m_client;
    int m_rowHeight = 20;
    int m_nameWidth = 100;
    int m_searchHeight = 0;
    int m_descriptionHeight = 0;
    int m_scroll = 0;
};

} // namespace platform::kit
