#include "uikit/CHstSearchEdit.h"

#include <QKeyEvent>

CHstSearchEdit::CHstSearchEdit(SearchGrid& grid, QWidget* parent)
    : QLineEdit(parent)
    , m_grid(grid)
{
    setClearButtonEnabled(true);
}

bool CHstSearchEdit::event(QEvent* event)
{
    // Tab never reaches keyPressEvent (focus chain) and Esc would close the window, so
    // both are taken here, before Qt's own handling.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QLineEdit::event(event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab)
        return QLineEdit::event(event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (key->key() == Qt::Key_Escape && !m_grid.IsSearchActive()) {
        clear();
    } else {
        if (key->key() == Qt::Key_Escape)
            m_grid.ClearAllFilters();
        m_grid.ClearFilterColumn();
        m_grid.TakeFocus();
    }
    event->accept();
    return true;
}
