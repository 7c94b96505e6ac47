// The history window's file commands: opening, the file menu, copying, dragging, keys
// and the file tooltips.
#include "details/CBaseHistoryWnd.h"

#include "app/TextHelpers.h"
#include "details/history/FileOpener.h"
#include "details/history/StartFileDrag.h"
#include "uikit/CSwHstToolTipCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The wait cursor for the scope.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { Restore(); }
    void Restore()
    {
        if (std::exchange(m_on, false))
            QApplication::restoreOverrideCursor();
    }

private:
    bool m_on = true;
};

} // namespace

QStringList CBaseHistoryWnd::GetSelectedPaths(bool firstOnly) const
{
    const platform::kit::GroupedGridLayout& layout = Layout();
    const std::vector<int> selected = layout.SelectedRows();
    QStringList paths;
    for (const int row : selected) {
        if (!layout.Row(row).group || layout.IsHidden(row))
            continue;
        for (const int child : layout.ChildrenOf(row)) {
            if (layout.IsHidden(child))
                continue;
            paths.append(PathOf(child));
            if (firstOnly)
                return paths;
        }
    }
    if (!paths.isEmpty())
        return paths;
    for (const int row : selected) {
        if (layout.Row(row).group || layout.IsHidden(row))
            continue;
        paths.append(PathOf(row));
        if (firstOnly)
            break;
    }
    return paths;
}

bool CBaseHistoryWnd::OpenWithDefaultVerb(const QString& path)
{
    QStringList paths;
    if (!path.isEmpty()) {
        paths.append(path);
    } else {
        bool toggled = false;
        for (const int row : Layout().SelectedRows()) {
            if (!Layout().Row(row).group) {
                paths.append(PathOf(row));
            } else if (!Layout().ChildrenOf(row).empty()) {
                Layout().SetExpanded(row, !Layout().IsExpanded(row));
                toggled = true;
            }
        }
        if (toggled)
            AdjustLayout();
    }
    if (paths.isEmpty())
        return false;
    CShellContextMenu menu(Opener(), Apps());
    menu.SetChooser(m_chooser);
    return menu.SetPaths(paths) && menu.InvokeDefault(this, this);
}

bool CBaseHistoryWnd::OpenFileLocation(const QString& path)
{
    return !path.isEmpty() && Opener().ShowItems({ path });
}

bool CBaseHistoryWnd::CopyPathToClipboard(const QString& path)
{
    return !path.isEmpty() && CopyTextToClipboard(path);
}

void CBaseHistoryWnd::OnContextMenu(QPoint screenPoint)
{
    WaitCursor wait;
    QStringList paths = GetSelectedPaths();
    bool removed = false;
    for (const QString& path : std::as_const(paths)) {
        if (!QFileInfo::exists(path))
            removed = m_list.RemoveItem(path, true) || removed;
    }
    if (removed) {
        OnLayoutChanged();
        paths = GetSelectedPaths();
    }
    CShellContextMenu menu(Opener(), Apps());
    menu.SetChooser(m_chooser);
    if (paths.isEmpty() || !menu.SetPaths(paths))
        return;
    if (screenPoint == QPoint(-1, -1)) {
        // Over the current row; when it left the list, over the first selected one.
        QRect row = RowRect(Layout().CurrentRow());
        for (const int selected : Layout().SelectedRows()) {
            if (!row.isValid())
                row = RowRect(selected);
        }
        screenPoint = viewport()->mapToGlobal(row.isValid() ? row.center() : RowsRect().topLeft());
    }
    wait.Restore();
    (void)menu.TrackMenu(this, this, screenPoint);
}

void CBaseHistoryWnd::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu(event->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : event->globalPos());
    event->accept();
}

void CBaseHistoryWnd::OnItemDoubleClick(int row)
{
    GroupedGrid::OnItemDoubleClick(row);
    (void)OpenWithDefaultVerb(PathOf(row));
}

bool CBaseHistoryWnd::StartDrag(Qt::MouseButton)
{
    const QStringList paths = GetSelectedPaths();
    if (paths.isEmpty())
        return false;
    m_toolTip->hide();
    (void)StartFileDrag(paths, this);
    return true;
}

void CBaseHistoryWnd::mousePressEvent(QMouseEvent* event)
{
    m_toolTip->hide();
    GroupedGrid::mousePressEvent(event);
}

bool CBaseHistoryWnd::event(QEvent* event)
{
    // Tab would move the focus before keyPressEvent sees it, and Esc would reach the
    // frame's shortcuts; the key table below decides both.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier;
        if (tab || key->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            keyPressEvent(key);
            return true;
        }
    }
    return GroupedGrid::event(event);
}

void CBaseHistoryWnd::keyPressEvent(QKeyEvent* event)
{
    m_toolTip->hide();
    QLineEdit* search = FilterEdit(0);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OpenWithDefaultVerb()) {
            event->accept();
            return;
        }
        break;
    case Qt::Key_Tab:
        if (search) {
            search->setFocus(Qt::TabFocusReason);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (search) {
            if (!search->text().isEmpty()) {
                ClearAllFilters();
                setFocus(Qt::OtherFocusReason);
            }
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    GroupedGrid::keyPressEvent(event);
}

QString CBaseHistoryWnd::GetToolTipText(QPoint point) const
{
    return PathOf(RowAt(point));
}

void CBaseHistoryWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QString path = GetToolTipText(event->position().toPoint());
    if (path != m_lastTipText) {
        m_toolTip->hide();
        m_lastTipText.clear();
    }
    GroupedGrid::mouseMoveEvent(event);
}

bool CBaseHistoryWnd::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowToolTip(help->pos());
        return true;
    }
    if (event->type() == QEvent::Leave)
        m_toolTip->hide();
    return GroupedGrid::viewportEvent(event);
}

void CBaseHistoryWnd::ShowToolTip(QPoint viewportPoint)
{
    const QString path = GetToolTipText(viewportPoint);
    if (path.isEmpty() || QApplication::activePopupWidget()) {
        m_toolTip->hide();
        return;
    }
    if (path == m_lastTipText && m_toolTip->isVisible())
        return;
    m_lastTipText = path;
    m_toolTip->ShowFile(path, viewport()->mapToGlobal(viewportPoint));
}
