#pragma once

#include <QLineEdit>

// What the search box asks of the grid it filters. The history window implements it.
class SearchGrid
{
public:
    virtual ~SearchGrid() = default;
    // True while some search box of the grid holds a search.
    [[nodiscard]] virtual bool IsSearchActive() const = 0;
    // Empties every search box of the grid.
    virtual void ClearAllFilters() = 0;
    // Forgets which column's box the grid is editing.
    virtual void ClearFilterColumn() = 0;
    virtual void TakeFocus() = 0;
};

// The history window's search box. Esc ends an active search and hands the focus to
// the grid, or else empties the box; Tab hands the focus to the grid. Both keys stop
// here. UI thread only; owned by its parent, the grid outlives it.
class CHstSearchEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CHstSearchEdit(SearchGrid& grid, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    SearchGrid& m_grid;
};
