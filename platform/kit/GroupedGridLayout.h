#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace platform::kit {

// One row of the grouped grid: a group caption, or an item under the last group before
// it. The key names the row across rebuilds (a caption, a file path).
struct GridRow
{
    bool group = false;
    QString key;
    QStringList texts; // one per column
};

// What the grouped grid shows, without its display: the rows, which groups are
// collapsed, the search texts per column, whole-row multiple selection with a current
// row, and the rows that are laid out. Collapsed groups, selection and current row
// follow their keys when the rows are replaced. UI thread only.
class GroupedGridLayout
{
public:
    using HiddenTest = std::function<bool(int row)>;

    // Keeps the collapsed groups, the selection and the current row by key.
    void SetRows(std::vector<GridRow> rows);
    [[nodiscard]] const std::vector<GridRow>& Rows() const { return m_rows; }
    [[nodiscard]] int RowCount() const { return int(m_rows.size()); }
    [[nodiscard]] const GridRow& Row(int row) const { return m_rows[size_t(row)]; }
    [[nodiscard]] int FindRow(const QString& key) const;
    // The group row an item belongs to; -1 for a group row.
    [[nodiscard]] int ParentOf(int row) const;
    // The item rows of a group, in order.
    [[nodiscard]] std::vector<int> ChildrenOf(int groupRow) const;

    [[nodiscard]] bool IsExpanded(int groupRow) const;
    void SetExpanded(int groupRow, bool expanded);

    // Sets or clears (empty text) one column's search text; true when it changed.
    // Matching ignores case.
    bool SetFilterText(int column, const QString& text);
    [[nodiscard]] QString FilterText(int column) const;
    [[nodiscard]] bool HasFilter() const { return !m_filters.empty(); }
    // The kit's matching: an item is hidden unless each searched column contains its
    // text; a group is hidden while a search is set and none of its items matches.
    [[nodiscard]] bool IsFilteredOut(int row) const;
    // Replaces the hidden test (the default is IsFilteredOut).
    void SetHiddenTest(HiddenTest test);
    [[nodiscard]] bool IsHidden(int row) const;

    // The rows that are drawn, top to bottom: not hidden, and items only under an
    // expanded group (or a hidden one, whose items then stand flat).
    [[nodiscard]] const std::vector<int>& VisibleRows() const;
    // The row drawn at that position from the top, or -1.
    [[nodiscard]] int RowAtLine(int line) const;
    [[nodiscard]] int LineOf(int row) const;
    // Lays the visible rows out again after the hidden test's answers changed.
    void Invalidate() { m_visibleValid = false; }

    // Selection. A plain click selects the row alone, Ctrl toggles it, Shift selects
    // from the anchor to it; each makes it current.
    void Click(int row, bool ctrl, bool shift);
    void SelectOnly(int row);
    void ClearSelection();
    // Moves the current row by lines (negative up), stopping at the first and the last
    // visible row; Shift extends the selection from the anchor, else it selects the row.
    void MoveCurrent(int lines, bool shift);
    [[nodiscard]] bool IsSelected(int row) const { return m_selected.contains(row); }
    // The selected rows in row order.
    [[nodiscard]] std::vector<int> SelectedRows() const;
    [[nodiscard]] bool HasSelection() const { return !m_selected.isEmpty(); }
    [[nodiscard]] int CurrentRow() const { return m_current; }
    void SetCurrentRow(int row) { m_current = row; }

private:
    void SelectRange(int from, int to);
    void Layout() const;

    std::vector<GridRow> m_rows;
    std::vector<int> m_parents;
    QSet<QString> m_collapsed; // group keys
    std::map<int, QString> m_filters; // column → lower-case text
    HiddenTest m_hiddenTest;
    QSet<int> m_selected;
    int m_current = -1;
    int m_anchor = -1;
    mutable std::vector<int> m_visible;
    mutable std::vector<int> m_lineOf;
    mutable bool m_visibleValid = false;
};

} // namespace platform::kit
