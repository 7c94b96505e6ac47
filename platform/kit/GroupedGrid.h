#pragma once

#include "platform/kit/GroupedGridLayout.h"

#include <QAbstractScrollArea>
#include <QPoint>

#include <vector>

class QLineEdit;

namespace platform::kit {

// The kit's grouped grid: column headers, a filter bar with one search box per column,
// then collapsible group rows with their item rows; whole-row multiple selection, drag
// start and double click. What it shows and selects is its GroupedGridLayout; the
// widget draws it and forwards input. UI thread only; owned by its parent.
class GroupedGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    struct Column
    {
        QString name;
        int width = 120;
        int state = 1; // the column's flags as stored with the window state (1 = shown)
    };

    explicit GroupedGrid(QWidget* parent = nullptr);

    [[nodiscard]] GroupedGridLayout& Layout() { return m_layout; }
    [[nodiscard]] const GroupedGridLayout& Layout() const { return m_layout; }
    // Replaces the rows, keeping collapsed groups and selection by key.
    void SetRows(std::vector<GridRow> rows);

    void SetColumns(std::vector<Column> columns);
    [[nodiscard]] const std::vector<Column>& Columns() const { return m_columns; }
    [[nodiscard]] std::vector<Column>& Columns() { return m_columns; }
    [[nodiscard]] int ColumnCount() const { return int(m_columns.size()); }
    [[nodiscard]] const std::vector<int>& ColumnOrder() const { return m_order; }
    void SetColumnOrder(std::vector<int> order);

    // Shows the filter bar with the prompt in each box (made by CreateFilterEdit) and the
    // tooltip of the boxes' clear buttons.
    void EnableFilterBar(const QString& prompt, const QString& clearTip);
    [[nodiscard]] QLineEdit* FilterEdit(int column) const;
    void ClearAllFilterEdits();

    [[nodiscard]] int RowHeight() const { return m_rowHeight; }
    // Geometry in viewport coordinates.
    [[nodiscard]] QRect HeaderRect() const;
    [[nodiscard]] QRect FilterBarRect() const;
    [[nodiscard]] QRect RowsRect() const;
    [[nodiscard]] QRect RowRect(int row) const;
    // The row at a viewport point, or -1.
    [[nodiscard]] int RowAt(QPoint point) const;

    void EnsureRowVisible(int row);
    // Lays the rows out again: after the rows, the hidden rows or the geometry changed.
    virtual void AdjustLayout();

signals:
    void SelectionChanged();
    // An item row was double-clicked.
    void ItemDoubleClicked(int row);
    void FilterChanged(int column, const QString& text);

protected:
    // A search box's text changed; the kit applies it to its layout.
    virtual void OnFilterChanged(int column, const QString& text);
    virtual QLineEdit* CreateFilterEdit(int column);
    // Places the search boxes in the bar, one over each column.
    virtual void LayoutFilterBar();
    // Whether a press at this viewport point reaches the grid.
    [[nodiscard]] virtual bool HitTestAllowed(QPoint point) const;
    // The height of every row from the font's; the kit adds a little space.
    [[nodiscard]] virtual int OnChangeRowHeight(int fontRowHeight) const;
    // A drag began on the selection; returns whether one ran.
    virtual bool StartDrag(Qt::MouseButton button);
    virtual void OnItemDoubleClick(int row);
    // Selection helpers that tell the world.
    void ClickRow(int row, Qt::KeyboardModifiers modifiers);
    void NotifySelection();
    [[nodiscard]] bool IsDragging() const { return m_dragging; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateRowHeight();
    void UpdateScrollBar();
    void ToggleGroup(int row);
    [[nodiscard]] int FirstLine() const;
    [[nodiscard]] int PageLines() const;

    GroupedGridLayout m_layout;
    std::vector<Column> m_columns;
    std::vector<int> m_order;
    std::vector<QLineEdit*> m_filterEdits;
    bool m_filterBar = false;
    int m_rowHeight = 20;
    Qt::MouseButton m_pressButton = Qt::NoButton;
    QPoint m_pressPos;
    int m_pressRow = -1;
    bool m_dragging = false;
};

} // namespace platform::kit
