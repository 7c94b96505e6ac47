#include "platform/kit/GroupedGrid.h"

#include "platform/kit/VisualManager.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace platform::kit {

namespace {
constexpr int kTextIndent = 6;
constexpr int kItemIndent = 20;
constexpr int kArrowSize = 8;
} // namespace

GroupedGrid::GroupedGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    UpdateRowHeight();
}

void GroupedGrid::SetRows(std::vector<GridRow> rows)
{
    m_layout.SetRows(std::move(rows));
    AdjustLayout();
}

void GroupedGrid::SetColumns(std::vector<Column> columns)
{
    m_columns = std::move(columns);
    m_order.resize(m_columns.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = int(i);
    AdjustLayout();
}

void GroupedGrid::SetColumnOrder(std::vector<int> order)
{
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i] != int(i))
            return; // not a permutation of the columns
    }
    if (sorted.size() == m_columns.size())
        m_order = std::move(order);
    AdjustLayout();
}

void GroupedGrid::EnableFilterBar(const QString& prompt, const QString& clearTip)
{
    m_filterBar = true;
    for (QLineEdit* edit : m_filterEdits)
        delete edit;
    m_filterEdits.clear();
    for (int column = 0; column < ColumnCount(); ++column) {
        QLineEdit* edit = CreateFilterEdit(column);
        edit->setParent(viewport());
        edit->setPlaceholderText(prompt);
        // The box's own clear button is the only action Qt gives a line edit.
        for (QAction* action : edit->findChildren<QAction*>())
            action->setToolTip(clearTip);
        connect(edit, &QLineEdit::textChanged, this, [this, column](const QString& text) {
            OnFilterChanged(column, text);
            emit FilterChanged(column, text);
        });
        m_filterEdits.push_back(edit);
    }
    AdjustLayout();
}

QLineEdit* GroupedGrid::FilterEdit(int column) const
{
    return column >= 0 && column < int(m_filterEdits.size()) ? m_filterEdits[size_t(column)] : nullptr;
}

void GroupedGrid::ClearAllFilterEdits()
{
    for (QLineEdit* edit : m_filterEdits)
        edit->clear();
}

QLineEdit* GroupedGrid::CreateFilterEdit(int)
{
    auto* edit = new QLineEdit;
    edit->setClearButtonEnabled(true);
    return edit;
}

void GroupedGrid::OnFilterChanged(int column, const QString& text)
{
    if (m_layout.SetFilterText(column, text))
        AdjustLayout();
}

QRect GroupedGrid::HeaderRect() const
{
    return QRect(0, 0, viewport()->width(), m_rowHeight);
}

QRect GroupedGrid::FilterBarRect() const
{
    if (!m_filterBar || viewport()->height() < 3 * m_rowHeight)
        return {};
    return QRect(0, m_rowHeight, viewport()->width(), m_rowHeight);
}

QRect GroupedGrid::RowsRect() const
{
    const int top = m_rowHeight + (m_filterBar ? m_rowHeight : 0);
    return QRect(0, top, viewport()->width(), std::max(0, viewport()->height() - top));
}

int GroupedGrid::FirstLine() const
{
    return verticalScrollBar()->value();
}

int GroupedGrid::PageLines() const
{
    return std::max(1, RowsRect().height() / std::max(1, m_rowHeight));
}

QRect GroupedGrid::RowRect(int row) const
{
    const int line = m_layout.LineOf(row);
    if (line < 0)
        return {};
    const QRect rows = RowsRect();
    return QRect(0, rows.top() + (line - FirstLine()) * m_rowHeight, rows.width(), m_rowHeight);
}

int GroupedGrid::RowAt(QPoint point) const
{
    const QRect rows = RowsRect();
    if (!rows.contains(point))
        return -1;
    return m_layout.RowAtLine(FirstLine() + (point.y() - rows.top()) / m_rowHeight);
}

void GroupedGrid::EnsureRowVisible(int row)
{
    const int line = m_layout.LineOf(row);
    if (line < 0)
        return;
    if (line < FirstLine())
        verticalScrollBar()->setValue(line);
    else if (line >= FirstLine() + PageLines())
        verticalScrollBar()->setValue(line - PageLines() + 1);
}

void GroupedGrid::AdjustLayout()
{
    m_layout.Invalidate();
    UpdateScrollBar();
    if (m_filterBar)
        LayoutFilterBar();
    viewport()->update();
}

void GroupedGrid::LayoutFilterBar()
{
    const QRect bar = FilterBarRect();
    int x = 0;
    for (const int column : m_order) {
        QLineEdit* edit = FilterEdit(column);
        const int width = std::min(m_columns[size_t(column)].width, viewport()->width() - x);
        if (column == int(m_order.size()) - 1 || m_columns.size() == 1)
            edit->setGeometry(x, bar.top(), viewport()->width() - x, bar.height() - 1);
        else
            edit->setGeometry(x, bar.top(), width, bar.height() - 1);
        edit->setVisible(!bar.isEmpty() && edit->width() >= 2 * m_rowHeight);
        x += width;
    }
}

void GroupedGrid::UpdateScrollBar()
{
    const int lines = int(m_layout.VisibleRows().size());
    verticalScrollBar()->setRange(0, std::max(0, lines - PageLines()));
    verticalScrollBar()->setPageStep(PageLines());
}

int GroupedGrid::OnChangeRowHeight(int fontRowHeight) const
{
    return fontRowHeight + 4;
}

void GroupedGrid::UpdateRowHeight()
{
    m_rowHeight = std::max(1, OnChangeRowHeight(fontMetrics().height()));
}

bool GroupedGrid::HitTestAllowed(QPoint) const
{
    return true;
}

bool GroupedGrid::StartDrag(Qt::MouseButton)
{
    return false;
}

void GroupedGrid::OnItemDoubleClick(int row)
{
    emit ItemDoubleClicked(row);
}

void GroupedGrid::NotifySelection()
{
    viewport()->update();
    emit SelectionChanged();
}

void GroupedGrid::ClickRow(int row, Qt::KeyboardModifiers modifiers)
{
    m_layout.Click(row, modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier));
    EnsureRowVisible(row);
    NotifySelection();
}

void GroupedGrid::ToggleGroup(int row)
{
    m_layout.SetExpanded(row, !m_layout.IsExpanded(row));
    AdjustLayout();
}

void GroupedGrid::paintEvent(QPaintEvent*)
{
    const KitColors& colors = visualManager().colors();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), colors.window);

    const QRect header = HeaderRect();
    painter.fillRect(header, colors.face);
    painter.setPen(colors.lightShadow);
    painter.drawLine(header.bottomLeft(), header.bottomRight());
    int x = 0;
    for (const int column : m_order) {
        const Column& info = m_columns[size_t(column)];
        painter.setPen(colors.text);
        painter.drawText(QRect(x + kTextIndent, header.top(), info.width - kTextIndent, header.height()),
            Qt::AlignVCenter | Qt::AlignLeft, info.name);
        painter.setPen(colors.lightShadow);
        painter.drawLine(x + info.width - 1, header.top(), x + info.width - 1, header.bottom());
        x += info.width;
    }
    if (const QRect bar = FilterBarRect(); !bar.isEmpty()) {
        painter.setPen(colors.lightShadow);
        painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    }

    const QRect rows = RowsRect();
    painter.setClipRect(rows);
    const std::vector<int>& visible = m_layout.VisibleRows();
    const int last = std::min(int(visible.size()), FirstLine() + PageLines() + 1);
    QFont bold = font();
    bold.setBold(true);
    for (int line = FirstLine(); line < last; ++line) {
        const int row = visible[size_t(line)];
        const GridRow& entry = m_layout.Row(row);
        const QRect rect(0, rows.top() + (line - FirstLine()) * m_rowHeight, rows.width(), m_rowHeight);
        const bool selected = m_layout.IsSelected(row);
        if (selected)
            painter.fillRect(rect, colors.highlight);
        painter.setPen(selected ? colors.highlightedText : colors.text);
        if (entry.group) {
            const QPoint centre(rect.left() + kTextIndent + kArrowSize / 2, rect.center().y());
            QPolygon arrow;
            if (m_layout.IsExpanded(row))
                arrow << centre + QPoint(-4, -2) << centre + QPoint(4, -2) << centre + QPoint(0, 3);
            else
                arrow << centre + QPoint(-2, -4) << centre + QPoint(3, 0) << centre + QPoint(-2, 4);
            painter.setBrush(painter.pen().color());
            painter.drawPolygon(arrow);
            painter.setFont(bold);
            painter.drawText(
                rect.adjusted(kItemIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, entry.texts.value(0));
            painter.setFont(font());
        } else {
            painter.drawText(rect.adjusted(kItemIndent + kTextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                entry.texts.value(0));
        }
        if (row == m_layout.CurrentRow() && hasFocus()) {
            painter.setPen(QPen(colors.text, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

void GroupedGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    AdjustLayout();
}

void GroupedGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        UpdateRowHeight();
        AdjustLayout();
    }
    QAbstractScrollArea::changeEvent(event);
}

void GroupedGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    if (!HitTestAllowed(point))
        return;
    const int row = RowAt(point);
    m_pressButton = event->button();
    m_pressPos = point;
    m_pressRow = row;
    if (row < 0) {
        if (RowsRect().contains(point)) {
            m_layout.ClearSelection();
            NotifySelection();
        }
        return;
    }
    const GridRow& entry = m_layout.Row(row);
    if (entry.group && event->button() == Qt::LeftButton && point.x() < kItemIndent) {
        ToggleGroup(row);
        return;
    }
    // A press on a selected row keeps the selection, so that it can be dragged.
    if (!m_layout.IsSelected(row) || event->modifiers() != Qt::NoModifier)
        ClickRow(row, event->modifiers());
    else {
        m_layout.SetCurrentRow(row);
        viewport()->update();
    }
}

void GroupedGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressRow < 0 || m_pressButton == Qt::NoButton || m_dragging)
        return;
    if ((event->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    const Qt::MouseButton button = m_pressButton;
    m_pressButton = Qt::NoButton;
    m_pressRow = -1;
    m_dragging = true;
    (void)StartDrag(button);
    m_dragging = false;
}

void GroupedGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A plain click on a row of a multiple selection keeps only that row.
    if (m_pressButton == Qt::LeftButton && m_pressRow >= 0 && event->modifiers() == Qt::NoModifier
        && m_layout.SelectedRows().size() > 1) {
        m_layout.SelectOnly(m_pressRow);
        NotifySelection();
    }
    m_pressButton = Qt::NoButton;
    m_pressRow = -1;
}

void GroupedGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!HitTestAllowed(point) || event->button() != Qt::LeftButton)
        return;
    const int row = RowAt(point);
    if (row < 0)
        return;
    if (m_layout.Row(row).group)
        ToggleGroup(row);
    else
        OnItemDoubleClick(row);
}

void GroupedGrid::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const int current = m_layout.CurrentRow();
    int lines = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        lines = -1;
        break;
    case Qt::Key_Down:
        lines = 1;
        break;
    case Qt::Key_PageUp:
        lines = -PageLines();
        break;
    case Qt::Key_PageDown:
        lines = PageLines();
        break;
    case Qt::Key_Home:
        lines = -m_layout.RowCount();
        break;
    case Qt::Key_End:
        lines = m_layout.RowCount();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (current >= 0 && m_layout.Row(current).group
            && m_layout.IsExpanded(current) != (event->key() == Qt::Key_Right))
            ToggleGroup(current);
        return;
    default:
        if (event->matches(QKeySequence::SelectAll)) {
            m_layout.ClearSelection();
            for (const int row : m_layout.VisibleRows())
                m_layout.Click(row, true, false);
            NotifySelection();
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    m_layout.MoveCurrent(lines, shift);
    EnsureRowVisible(m_layout.CurrentRow());
    NotifySelection();
}

} // namespace platform::kit
