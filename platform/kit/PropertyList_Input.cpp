#include "platform/kit/PropertyList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include <algorithm>

namespace platform::kit {

namespace {

bool isPushButton(ValueButton button)
{
    return button == ValueButton::DropDown || button == ValueButton::Ellipsis;
}

} // namespace

void PropertyList::ToggleExpand(PropertyItem* item)
{
    const bool expanding = !item->IsExpanded();
    if (expanding)
        OnGroupExpanded(item, true);
    item->Expand(expanding);
    AdjustLayout();
}

void PropertyList::MoveSelection(int row)
{
    if (m_rows.empty())
        return;
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    SetCurSel(m_rows[size_t(row)].item);
}

void PropertyList::PressButton(PropertyItem* item)
{
    if (!item || !item->IsEnabled())
        return;
    if (!isPushButton(item->GetValueButton())) {
        item->OnClickButton();
        RedrawItem(item);
        return;
    }
    const QPointer<PropertyList> self(this);
    item->SetButtonPressed(true);
    m_hot = {};
    const int row = RowOf(item);
    if (row >= 0)
        repaint(m_layout.RowRect(row));
    item->OnClickButton();
    if (!self)
        return;
    // A popup editor keeps the button pressed until it closes and gives the focus back.
    if (item->IsButtonPressed() && !item->HasOpenEditor()) {
        item->SetButtonPressed(false);
        RedrawItem(item);
        setFocus(Qt::OtherFocusReason);
    }
}

void PropertyList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const PropertyHit hit = HitTest(event->position().toPoint());
    m_down = hit;
    if (hit.area == HitArea::ColumnSplit) {
        m_drag = Drag::ColumnSplit;
        return;
    }
    if (hit.area == HitArea::DescriptionSplit) {
        m_drag = Drag::DescriptionSplit;
        return;
    }
    if (hit.row < 0)
        return;
    PropertyItem* item = m_rows[size_t(hit.row)].item;
    SetCurSel(item, false);
    switch (hit.area) {
    case HitArea::ExpandBox:
        ToggleExpand(item);
        break;
    case HitArea::Name:
        if (PropertyListLayout::HasListedSubItems(item)) {
            if (!item->IsExpanded())
                OnGroupExpanded(item, true);
            item->OnClickName();
            AdjustLayout();
        }
        break;
    case HitArea::CheckBox:
        if (item->IsEnabled()) {
            m_drag = Drag::CheckBox;
            update(m_layout.RowRect(hit.row));
        }
        break;
    case HitArea::Button:
        PressButton(item);
        break;
    case HitArea::Value:
        if (item->IsEnabled() && item->HasInPlaceEditor())
            EditItem(item);
        break;
    default:
        break;
    }
}

void PropertyList::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_drag == Drag::ColumnSplit) {
        m_nameWidth = point.x();
        UpdateGeometry();
        update();
        return;
    }
    if (m_drag == Drag::DescriptionSplit) {
        m_descriptionHeight = height() - point.y();
        UpdateGeometry();
        update();
        return;
    }
    const PropertyHit hit = HitTest(point);
    if (!(hit == m_hot)) {
        if (m_hot.row >= 0)
            update(m_layout.RowRect(m_hot.row));
        m_hot = hit;
        if (hit.row >= 0)
            update(m_layout.RowRect(hit.row));
    }
    UpdateCursor(point);
}

void PropertyList::mouseReleaseEvent(QMouseEvent* event)
{
    const Drag drag = std::exchange(m_drag, Drag::None);
    const PropertyHit down = std::exchange(m_down, {});
    if (drag != Drag::CheckBox)
        return;
    const PropertyHit hit = HitTest(event->position().toPoint());
    if (hit == down && down.row >= 0)
        PressButton(m_rows[size_t(down.row)].item);
    else if (down.row >= 0 && down.row < int(m_rows.size()))
        update(m_layout.RowRect(down.row));
}

void PropertyList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const PropertyHit hit = HitTest(event->position().toPoint());
    if (hit.row < 0)
        return;
    PropertyItem* item = m_rows[size_t(hit.row)].item;
    if (hit.area == HitArea::Name || hit.area == HitArea::ExpandBox) {
        if (PropertyListLayout::HasListedSubItems(item) && hit.area == HitArea::Name && item->IsValueList())
            ToggleExpand(item);
        return;
    }
    if (hit.area != HitArea::Value && hit.area != HitArea::Button && hit.area != HitArea::CheckBox)
        return;
    if (!item->IsEnabled())
        return;
    // A press may have grabbed the mouse; the editor the click opens must get it.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    if (item->OnDblClkValue() == ItemAction::ClickButton)
        PressButton(item);
    RedrawItem(item);
}

void PropertyList::leaveEvent(QEvent*)
{
    if (m_hot.row >= 0)
        update(m_layout.RowRect(m_hot.row));
    m_hot = {};
}

void PropertyList::UpdateCursor(QPoint point)
{
    const PropertyHit hit = HitTest(point);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (hit.area == HitArea::ColumnSplit)
        shape = Qt::SplitHCursor;
    else if (hit.area == HitArea::DescriptionSplit)
        shape = Qt::SplitVCursor;
    else if (hit.area == HitArea::Value && m_rows[size_t(hit.row)].item == m_selected)
        shape = m_selected->GetValueCursor();
    setCursor(shape);
}

void PropertyList::wheelEvent(QWheelEvent* event)
{
    m_scrollBar->setValue(m_scrollBar->value() - event->angleDelta().y() / 40);
}

bool PropertyList::HandleKey(QKeyEvent* event)
{
    const int row = RowOf(m_selected);
    switch (event->key()) {
    case Qt::Key_Up:
        MoveSelection(row < 0 ? 0 : row - 1);
        return true;
    case Qt::Key_Down:
        MoveSelection(row + 1);
        return true;
    case Qt::Key_Home:
        MoveSelection(0);
        return true;
    case Qt::Key_End:
        MoveSelection(int(m_rows.size()) - 1);
        return true;
    case Qt::Key_PageUp:
        MoveSelection(row - m_layout.VisibleRowCount());
        return true;
    case Qt::Key_PageDown:
        MoveSelection(row + m_layout.VisibleRowCount());
        return true;
    default:
        break;
    }
    if (!m_selected || !m_selected->IsEnabled())
        return false;
    if (PropertyListLayout::HasListedSubItems(m_selected)
        && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        if (m_selected->IsExpanded() != (event->key() == Qt::Key_Right))
            ToggleExpand(m_selected);
        return true;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_F2)
        && m_selected->HasInPlaceEditor())
        return EditItem(m_selected);
    const int key = event->text().isEmpty() ? event->key() : event->text().at(0).unicode();
    PropertyItem* item = m_selected;
    const ItemAction action = item->OnKeyPress(key);
    if (action == ItemAction::ClickButton)
        PressButton(item);
    return action != ItemAction::None;
}

void PropertyList::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event))
        QWidget::keyPressEvent(event);
}

void PropertyList::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PropertyList::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool PropertyList::IsEditing(const PropertyItem* item) const
{
    return m_editor && m_editedItem == item;
}

bool PropertyList::EditItem(PropertyItem* item)
{
    if (!item || !item->HasInPlaceEditor() || !item->IsEnabled())
        return false;
    if (IsEditing(item))
        return true;
    EndEditItem(true);
    const int row = RowOf(item);
    if (row < 0)
        return false;
    SetCurSel(item);
    const QRect cell = m_layout.ValueRect(row);
    QWidget* editor = nullptr;
    if (!item->GetChoices().isEmpty()) {
        if (QComboBox* combo = item->CreateCombo(this, cell)) {
            combo->setEditable(item->IsTextTyped());
            if (combo->isEditable())
                combo->setEditText(item->FormatValue());
            connect(combo, &QComboBox::activated, this, [this] { EndEditItem(true); });
            editor = combo;
        }
    }
    if (!editor && item->IsTextTyped()) {
        auto* edit = new QLineEdit(item->FormatValue(), this);
        edit->setFrame(false);
        if (item->IsWholeNumber())
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9]*")), edit));
        edit->selectAll();
        editor = edit;
    }
    if (!editor)
        return false;
    editor->setFont(m_font);
    editor->installEventFilter(this);
    m_editor = editor;
    m_editedItem = item;
    PlaceEditor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    RedrawItem(item);
    return true;
}

void PropertyList::PlaceEditor()
{
    if (!m_editor || !m_editedItem)
        return;
    const int row = RowOf(m_editedItem);
    if (row < 0)
        return;
    QRect cell = m_layout.ValueRect(row);
    if (qobject_cast<QLineEdit*>(m_editor))
        cell.adjust(3, 1, 0, -1);
    m_editor->setGeometry(cell);
}

void PropertyList::EndEditItem(bool commit)
{
    if (!m_editor)
        return;
    // Taken first: committing tells the item's owners, who may end editing again.
    QWidget* editor = m_editor.data();
    PropertyItem* item = std::exchange(m_editedItem, nullptr);
    m_editor = nullptr;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    const bool hadFocus = editor->hasFocus();
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    // A whole number needs a digit: letters alone never replace the value.
    const bool usable = !item->IsWholeNumber() || text.contains(QRegularExpression(QStringLiteral("[0-9]")));
    if (commit && usable && text != item->FormatValue())
        item->ClampValue(text);
    if (RowOf(item) >= 0)
        RedrawItem(item);
}

bool PropertyList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                EndEditItem(false);
                return true;
            }
            // Consumed here: the list would take an Enter that reached it as a new edit.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(m_editor)) {
                EndEditItem(true);
                return true;
            }
            if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && qobject_cast<QLineEdit*>(m_editor)) {
                EndEditItem(true);
                HandleKey(key);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            auto* combo = qobject_cast<QComboBox*>(m_editor);
            // The combo's own list takes the focus while it is open.
            if (!(combo && combo->view() && combo->view()->isVisible()))
                EndEditItem(true);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform::kit
