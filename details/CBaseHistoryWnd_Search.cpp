// The history window's search bar: search mode shows the matching files flat.
#include "details/CBaseHistoryWnd.h"

#include "uikit/CHstContextMenuButton.h"

#include <QApplication>

namespace {
constexpr int kEditMargin = 3;
} // namespace

QLineEdit* CBaseHistoryWnd::CreateFilterEdit(int)
{
    auto* edit = new CHstSearchEdit(*this);
    edit->setFont(font());
    edit->setTextMargins(kEditMargin, 0, kEditMargin, 0);
    return edit;
}

void CBaseHistoryWnd::OnFilterChanged(int column, const QString& text)
{
    if (!text.isEmpty() && !m_searchMode)
        SetSearchMode(true);
    const bool changed = Layout().SetFilterText(column, text);
    if (text.isEmpty() && m_searchMode)
        SetSearchMode(false);
    if (changed)
        ApplyFilter();
}

void CBaseHistoryWnd::ApplyFilter()
{
    m_appliedSearchMode = m_searchMode;
    AdjustLayout();
    EnsureRowVisible(Layout().CurrentRow());
}

void CBaseHistoryWnd::SetSearchMode(bool on)
{
    if (m_searchMode == on)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (on) {
        m_collapsedGroups.clear();
        for (int row = 0; row < Layout().RowCount(); ++row) {
            if (Layout().Row(row).group && !Layout().IsExpanded(row)) {
                m_collapsedGroups.append(Layout().Row(row).key);
                Layout().SetExpanded(row, true);
            }
        }
    } else {
        for (const QString& key : std::as_const(m_collapsedGroups))
            Layout().SetExpanded(Layout().FindRow(key), false);
        m_collapsedGroups.clear();
    }
    m_searchMode = on;
    AdjustLayout();
    QApplication::restoreOverrideCursor();
}

void CBaseHistoryWnd::ClearAllFilters()
{
    ClearAllFilterEdits();
}

void CBaseHistoryWnd::LayoutFilterBar()
{
    const QRect bar = FilterBarRect();
    QLineEdit* edit = FilterEdit(0);
    if (bar.isEmpty()) {
        m_menuButton->hide();
        if (edit)
            edit->hide();
        return;
    }
    const int height = bar.height() + 1;
    const int width = height * 13 / 10;
    m_menuButton->setGeometry(0, bar.top() - 1, width, height);
    m_menuButton->show();
    m_menuButton->raise();
    const int clientWidth = viewport()->width();
    int x = width;
    for (const int column : ColumnOrder()) {
        QLineEdit* box = FilterEdit(column);
        if (!box)
            continue;
        const bool last = column == ColumnOrder().back();
        const int right = last ? clientWidth : std::min(clientWidth, x + Columns()[size_t(column)].width);
        box->setGeometry(x, bar.top(), std::max(0, right - x), bar.height() - 1);
        box->setVisible(box->width() >= 2 * RowHeight());
        x = right;
    }
}
