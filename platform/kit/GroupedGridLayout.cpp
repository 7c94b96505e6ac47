#include "platform/kit/GroupedGridLayout.h"

#include <algorithm>

namespace platform::kit {

void GroupedGridLayout::SetRows(std::vector<GridRow> rows)
{
    QSet<QString> selectedKeys;
    for (const int row : std::as_const(m_selected))
        selectedKeys.insert(m_rows[size_t(row)].key);
    const QString currentKey = m_current >= 0 && m_current < RowCount() ? m_rows[size_t(m_current)].key : QString();
    const QString anchorKey = m_anchor >= 0 && m_anchor < RowCount() ? m_rows[size_t(m_anchor)].key : QString();

    m_rows = std::move(rows);
    m_parents.assign(m_rows.size(), -1);
    int group = -1;
    QSet<QString> groups;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].group) {
            group = int(i);
            groups.insert(m_rows[i].key);
        } else {
            m_parents[i] = group;
        }
    }
    m_collapsed.intersect(groups);

    m_selected.clear();
    m_current = -1;
    m_anchor = -1;
    for (int i = 0; i < RowCount(); ++i) {
        const QString& key = m_rows[size_t(i)].key;
        if (selectedKeys.contains(key))
            m_selected.insert(i);
        if (m_current < 0 && !currentKey.isEmpty() && key == currentKey)
            m_current = i;
        if (m_anchor < 0 && !anchorKey.isEmpty() && key == anchorKey)
            m_anchor = i;
    }
    m_visibleValid = false;
}

int GroupedGridLayout::FindRow(const QString& key) const
{
    for (int i = 0; i < RowCount(); ++i) {
        if (m_rows[size_t(i)].key == key)
            return i;
    }
    return -1;
}

int GroupedGridLayout::ParentOf(int row) const
{
    return row >= 0 && row < RowCount() ? m_parents[size_t(row)] : -1;
}

std::vector<int> GroupedGridLayout::ChildrenOf(int groupRow) const
{
    std::vector<int> children;
    for (int i = groupRow + 1; i < RowCount() && !m_rows[size_t(i)].group; ++i)
        children.push_back(i);
    return children;
}

bool GroupedGridLayout::IsExpanded(int groupRow) const
{
    return groupRow >= 0 && groupRow < RowCount() && m_rows[size_t(groupRow)].group
        && !m_collapsed.contains(m_rows[size_t(groupRow)].key);
}

void GroupedGridLayout::SetExpanded(int groupRow, bool expanded)
{
    if (groupRow < 0 || groupRow >= RowCount() || !m_rows[size_t(groupRow)].group)
        return;
    if (expanded)
        m_collapsed.remove(m_rows[size_t(groupRow)].key);
    else
        m_collapsed.insert(m_rows[size_t(groupRow)].key);
    m_visibleValid = false;
}

bool GroupedGridLayout::SetFilterText(int column, const QString& text)
{
    const QString lower = text.toLower();
    const auto found = m_filters.find(column);
    if (lower.isEmpty()) {
        if (found == m_filters.end())
            return false;
        m_filters.erase(found);
    } else if (found != m_filters.end()) {
        if (found->second == lower)
            return false;
        found->second = lower;
    } else {
        m_filters.emplace(column, lower);
    }
    m_visibleValid = false;
    return true;
}

QString GroupedGridLayout::FilterText(int column) const
{
    const auto found = m_filters.find(column);
    return found == m_filters.end() ? QString() : found->second;
}

bool GroupedGridLayout::IsFilteredOut(int row) const
{
    if (m_filters.empty())
        return false;
    const GridRow& entry = m_rows[size_t(row)];
    if (entry.group) {
        const std::vector<int> children = ChildrenOf(row);
        return std::all_of(children.begin(), children.end(), [this](int child) { return IsFilteredOut(child); });
    }
    for (const auto& [column, text] : m_filters) {
        if (column >= entry.texts.size() || !entry.texts[column].contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void GroupedGridLayout::SetHiddenTest(HiddenTest test)
{
    m_hiddenTest = std::move(test);
    m_visibleValid = false;
}

bool GroupedGridLayout::IsHidden(int row) const
{
    return m_hiddenTest ? m_hiddenTest(row) : IsFilteredOut(row);
}

const std::vector<int>& GroupedGridLayout::VisibleRows() const
{
    if (!m_visibleValid)
        Layout();
    return m_visible;
}

void GroupedGridLayout::Layout() const
{
    m_visible.clear();
    m_lineOf.assign(m_rows.size(), -1);
    bool childrenShown = true;
    for (int i = 0; i < RowCount(); ++i) {
        const bool hidden = IsHidden(i);
        if (m_rows[size_t(i)].group) {
            childrenShown = hidden || IsExpanded(i);
            if (hidden)
                continue;
        } else if (hidden || !childrenShown) {
            continue;
        }
        m_lineOf[size_t(i)] = int(m_visible.size());
        m_visible.push_back(i);
    }
    m_visibleValid = true;
}

int GroupedGridLayout::RowAtLine(int line) const
{
    const std::vector<int>& visible = VisibleRows();
    return line >= 0 && line < int(visible.size()) ? visible[size_t(line)] : -1;
}

int GroupedGridLayout::LineOf(int row) const
{
    (void)VisibleRows();
    return row >= 0 && row < RowCount() ? m_lineOf[size_t(row)] : -1;
}

void GroupedGridLayout::Click(int row, bool ctrl, bool shift)
{
    if (row < 0 || row >= RowCount())
        return;
    if (shift && m_anchor >= 0) {
        if (!ctrl)
            m_selected.clear();
        SelectRange(m_anchor, row);
    } else if (ctrl) {
        if (!m_selected.remove(row))
            m_selected.insert(row);
        m_anchor = row;
    } else {
        SelectOnly(row);
    }
    m_current = row;
}

void GroupedGridLayout::SelectOnly(int row)
{
    m_selected.clear();
    if (row >= 0 && row < RowCount())
        m_selected.insert(row);
    m_current = row;
    m_anchor = row;
}

void GroupedGridLayout::ClearSelection()
{
    m_selected.clear();
}

void GroupedGridLayout::SelectRange(int from, int to)
{
    int first = LineOf(from);
    int last = LineOf(to);
    if (first < 0 || last < 0)
        return;
    if (first > last)
        std::swap(first, last);
    for (int line = first; line <= last; ++line)
        m_selected.insert(RowAtLine(line));
}

void GroupedGridLayout::MoveCurrent(int lines, bool shift)
{
    const std::vector<int>& visible = VisibleRows();
    if (visible.empty())
        return;
    const int line = LineOf(m_current);
    const int target
        = line < 0 ? (lines < 0 ? int(visible.size()) - 1 : 0) : std::clamp(line + lines, 0, int(visible.size()) - 1);
    const int row = visible[size_t(target)];
    if (shift && m_anchor >= 0) {
        m_selected.clear();
        SelectRange(m_anchor, row);
        m_current = row;
    } else {
        SelectOnly(row);
    }
}

std::vector<int> GroupedGridLayout::SelectedRows() const
{
    std::vector<int> rows(m_selected.begin(), m_selected.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace platform::kit
