#include "platform/kit/PropertyListLayout.h"

#include <algorithm>
#include <cstdlib>

namespace platform::kit {

namespace {

// Adds the item's rows; true when anything was added.
bool appendRows(std::vector<PropertyRow>& rows, PropertyItem* item, int depth, const QString& filter)
{
    if (!item->IsListed())
        return false;
    const size_t at = rows.size();
    rows.push_back({ item, depth });
    const bool matches = filter.isEmpty() || item->GetName().contains(filter, Qt::CaseInsensitive);
    bool childAdded = false;
    if (filter.isEmpty() ? item->IsExpanded() : true) {
        for (int i = 0; i < item->GetSubItemsCount(); ++i)
            if (PropertyItem* sub = item->GetListedSubItem(i))
                childAdded = appendRows(rows, sub, depth + 1, filter) || childAdded;
    }
    if (!matches && !childAdded) {
        rows.resize(at);
        return false;
    }
    return true;
}

} // namespace

std::vector<PropertyRow> PropertyListLayout::Flatten(const std::vector<PropertyItem*>& topLevel, const QString& filter)
{
    std::vector<PropertyRow> rows;
    for (PropertyItem* item : topLevel)
        appendRows(rows, item, 0, filter);
    return rows;
}

int PropertyListLayout::RowHeight(int textHeight, int smallIconWidth)
{
    return std::max(textHeight + 10, smallIconWidth * 3 / 2);
}

bool PropertyListLayout::HasListedSubItems(const PropertyItem* item)
{
    if (!item->IsGroup())
        return false;
    for (int i = 0; i < item->GetSubItemsCount(); ++i)
        if (const PropertyItem* sub = item->GetListedSubItem(i); sub && sub->IsListed())
            return true;
    return false;
}

int PropertyListLayout::DescriptionHeight(int stored, int minimum, int available)
{
    return std::max(minimum, std::min(stored, available - minimum));
}

int PropertyListLayout::ValueColumnLeft() const
{
    const int width = m_client.width();
    return std::clamp(m_nameWidth, std::min(m_rowHeight * 2, width), std::max(width - m_rowHeight * 2, 0));
}

QRect PropertyListLayout::SearchRect() const
{
    return { 0, 0, m_client.width(), m_searchHeight };
}

QRect PropertyListLayout::RowsRect() const
{
    const int top = m_searchHeight;
    const int bottom = m_client.height() - m_descriptionHeight;
    return { 0, top, m_client.width(), std::max(bottom - top, 0) };
}

QRect PropertyListLayout::DescriptionRect() const
{
    if (m_descriptionHeight <= 0)
        return {};
    return { 0, m_client.height() - m_descriptionHeight, m_client.width(), m_descriptionHeight };
}

int PropertyListLayout::VisibleRowCount() const
{
    return std::max(1, RowsRect().height() / std::max(1, m_rowHeight));
}

QRect PropertyListLayout::RowRect(int row) const
{
    return { 0, RowsRect().top() + row * m_rowHeight - m_scroll, m_client.width(), m_rowHeight };
}

QRect PropertyListLayout::ExpandBoxRect(const PropertyRow& row, int index) const
{
    const QRect rect = RowRect(index);
    return { row.depth * m_rowHeight, rect.top(), m_rowHeight, m_rowHeight };
}

bool PropertyListLayout::HasValueCell(const PropertyItem* item)
{
    return !item->IsGroup() || item->IsValueList();
}

QRect PropertyListLayout::NameRect(const PropertyRow& row, int index) const
{
    const QRect rect = RowRect(index);
    const int left = (row.depth + 1) * m_rowHeight;
    const int right = HasValueCell(row.item) ? ValueColumnLeft() : rect.right() + 1;
    return { left, rect.top(), std::max(right - left, 0), m_rowHeight };
}

QRect PropertyListLayout::ValueRect(int index) const
{
    const QRect rect = RowRect(index);
    const int left = ValueColumnLeft();
    return { left, rect.top(), std::max(rect.right() + 1 - left, 0), m_rowHeight };
}

QRect PropertyListLayout::ButtonRect(int index) const
{
    const QRect value = ValueRect(index);
    const int width = std::min(m_rowHeight, value.width());
    return { value.right() + 1 - width, value.top(), width, m_rowHeight };
}

QRect PropertyListLayout::CheckBoxRect(int index) const
{
    const QRect value = ValueRect(index);
    const int side = std::max(m_rowHeight - 3, 1);
    return { value.left() + 4, value.top() + 1, side, side };
}

PropertyHit PropertyListLayout::HitTest(const std::vector<PropertyRow>& rows, QPoint point) const
{
    if (!QRect(QPoint(0, 0), m_client).contains(point))
        return {};
    if (SearchRect().contains(point))
        return { -1, HitArea::Search };
    const QRect description = DescriptionRect();
    if (!description.isEmpty() && point.y() >= description.top() - kSplitZone) {
        if (point.y() <= description.top() + kSplitZone)
            return { -1, HitArea::DescriptionSplit };
        return { -1, HitArea::Description };
    }
    const QRect rowsArea = RowsRect();
    if (!rowsArea.contains(point))
        return {};
    const int index = (point.y() - rowsArea.top() + m_scroll) / std::max(1, m_rowHeight);
    if (index < 0 || index >= int(rows.size()))
        return {};
    const PropertyRow& row = rows[size_t(index)];
    if (HasListedSubItems(row.item) && ExpandBoxRect(row, index).contains(point))
        return { index, HitArea::ExpandBox };
    if (!HasValueCell(row.item))
        return { index, HitArea::Name };
    if (std::abs(point.x() - ValueColumnLeft()) <= kSplitZone)
        return { index, HitArea::ColumnSplit };
    if (point.x() < ValueColumnLeft())
        return { index, HitArea::Name };
    switch (row.item->GetValueButton()) {
    case ValueButton::CheckBox:
        if (CheckBoxRect(index).contains(point))
            return { index, HitArea::CheckBox };
        break;
    case ValueButton::DropDown:
    case ValueButton::Ellipsis:
        if (ButtonRect(index).contains(point))
            return { index, HitArea::Button };
        break;
    case ValueButton::None:
        break;
    }
    return { index, HitArea::Value };
}

} // namespace platform::kit
