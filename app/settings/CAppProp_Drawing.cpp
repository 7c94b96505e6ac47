#include "app/settings/CAppProp.h"

#include "app/settings/CPropComboBox.h"
#include "app/settings/IPropListView.h"
#include "platform/kit/PropertyPainting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kTextInset = 3;
constexpr int kSpaceKey = 0x20;

// Draws a single line, vertically centred, cut with an ellipsis; true when it was cut.
bool drawCutText(QPainter& painter, const QRect& rect, const QString& text)
{
    const QFontMetrics metrics(painter.font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(rect.width(), 0));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    return shown != text;
}

// A pressed button is not hot.
platform::kit::ButtonState ValueButtonState(const platform::kit::PropertyPaint& paint, bool pressed, bool enabled)
{
    platform::kit::ButtonState state;
    state.focused = paint.listFocused;
    state.pressed = pressed;
    state.enabled = enabled;
    state.hot = paint.buttonHot && !pressed;
    return state;
}

} // namespace

CAppProp::ValueButton CAppProp::GetValueButton() const
{
    if (m_group && !m_valueList)
        return ValueButton::None;
    return !m_allowEdit && GetChoices().isEmpty() ? ValueButton::DropDown : ValueButton::None;
}

QStringList CAppProp::GetChoices() const
{
    std::shared_lock lock(ValueLock());
    return m_choices;
}

bool CAppProp::IsTextTyped() const
{
    const VarType type = GetValue().type();
    return m_allowEdit && type != VarType::Empty && type != VarType::Bool;
}

bool CAppProp::IsWholeNumber() const
{
    return GetValue().isInteger();
}

bool CAppProp::HasInPlaceEditor() const
{
    if (m_group || GetValueButton() != ValueButton::None)
        return false;
    return IsTextTyped() || !GetChoices().isEmpty();
}

QComboBox* CAppProp::CreateCombo(QWidget* parent, const QRect& rect)
{
    auto* combo = new CPropComboBox(parent);
    combo->setGeometry(rect);
    for (const QString& choice : GetChoices())
        combo->AddString(choice);
    combo->setCurrentIndex(int(combo->findText(FormatValue())));
    return combo;
}

void CAppProp::DrawName(PropertyPaint& paint, const QRect& rect)
{
    QPainter& painter = *paint.painter;
    const QPen saved = painter.pen();
    QRect text = rect.adjusted(kTextInset, 0, -kTextInset, 0);
    if (m_parent && m_parent->IsValueList())
        text.setLeft(text.left() + paint.rowHeight * 2 / 3);
    const bool groupName = paint.groupStyle && m_group && !m_valueList;
    QColor color = paint.textColor;
    if (!m_enabled)
        color = paint.disabledTextColor;
    else if (groupName && !paint.selected)
        color = paint.groupTextColor;
    painter.setPen(color);
    paint.nameCut = drawCutText(painter, text, m_name);
    if (groupName) {
        const QFontMetrics metrics(painter.font());
        const int width = std::min(metrics.horizontalAdvance(m_name) + 4, rect.right() + 1 - (text.left() - 2));
        const int y = text.center().y() + metrics.height() / 2;
        painter.drawLine(text.left() - 2, y, text.left() - 2 + std::max(width, 0) - 1, y);
    }
    painter.setPen(saved);
}

void CAppProp::DrawValue(PropertyPaint& paint, const QRect& rect)
{
    if (m_group && !m_valueList)
        return;
    QPainter& painter = *paint.painter;
    painter.save();
    if (paint.markModified && IsModified())
        painter.setFont(paint.boldFont);
    painter.setPen(m_enabled ? paint.textColor : paint.disabledTextColor);
    paint.valueCut = drawCutText(painter, rect.adjusted(kTextInset, 0, -kTextInset, 0), FormatValue());
    painter.restore();
}

void CAppProp::DrawButton(PropertyPaint& paint, const QRect& rect)
{
    switch (GetValueButton()) {
    case ValueButton::CheckBox:
        DrawCheckBox(paint, rect, GetBool() ? 1 : 0);
        break;
    case ValueButton::DropDown:
        DrawEditButton(paint, rect);
        break;
    case ValueButton::Ellipsis:
        DrawEllipsisButton(paint, rect);
        break;
    case ValueButton::None:
        break;
    }
}

void CAppProp::DrawEditButton(PropertyPaint& paint, const QRect& rect)
{
    platform::kit::drawPropertyButton(
        *paint.painter, rect.adjusted(0, 1, 0, -1), ValueButtonState(paint, m_buttonPressed, m_enabled), true);
}

void CAppProp::DrawEllipsisButton(PropertyPaint& paint, const QRect& rect)
{
    QPainter& painter = *paint.painter;
    const QColor text = platform::kit::drawPropertyButton(
        painter, rect.adjusted(0, 1, 0, -1), ValueButtonState(paint, m_buttonPressed, m_enabled), false);
    painter.save();
    painter.setPen(text);
    painter.drawText(rect.adjusted(2, 2, -2, -3), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("..."));
    painter.restore();
}

void CAppProp::DrawCheckBox(PropertyPaint& paint, const QRect& rect, int state)
{
    platform::kit::ButtonState button;
    const bool active = m_enabled && paint.buttonHot;
    button.hot = active;
    button.pressed = active && paint.buttonDown;
    button.enabled = m_enabled;
    const bool checked = state == 2 || state != 0 || button.pressed;
    const QPen saved = paint.painter->pen();
    platform::kit::drawPropertyCheckBox(*paint.painter, rect, checked, button);
    paint.painter->setPen(saved);
}

CAppProp::ItemAction CAppProp::OnDblClkValue()
{
    if (GetValueButton() != ValueButton::None)
        return ItemAction::ClickButton;
    const QStringList choices = GetChoices();
    if (choices.isEmpty())
        return ItemAction::None;
    const int next = (int(choices.indexOf(FormatValue())) + 1) % int(choices.size());
    ClampValue(choices.at(next));
    return ItemAction::Handled;
}

CAppProp::ItemAction CAppProp::OnKeyPress(int key)
{
    // Rows edited by their button take the space bar as a double click.
    const ValueButton button = GetValueButton();
    if (key == kSpaceKey && (button == ValueButton::DropDown || button == ValueButton::Ellipsis))
        return OnDblClkValue();
    return ItemAction::None;
}

Qt::CursorShape CAppProp::GetValueCursor() const
{
    return HasInPlaceEditor() && IsTextTyped() ? Qt::IBeamCursor : Qt::ArrowCursor;
}

QRect CAppProp::GetPopupAnchor(QPoint point)
{
    m_buttonPressed = true;
    Redraw();
    if (!m_list)
        return {};
    const QRect button = m_list->GetButtonScreenRect(this);
    const int valueLeft = m_list->GetValueColumnScreenLeft();
    // Edges as CPopupDlg::CreateAt takes them: right and bottom exclusive.
    const int buttonRight = button.right() + 1;
    const int top = button.top() - 1;
    const int bottom = button.bottom() + 2;
    if (point == QPoint(-1, -1))
        return QRect(QPoint(valueLeft + 1, top), QPoint(buttonRight + 1, bottom));
    // Left beyond right asks the popup to align its right edge with the anchor's.
    return QRect(QPoint(buttonRight + 1, top), QPoint(valueLeft + 1, bottom));
}

void CAppProp::EndPopupEdit(QWidget* editor)
{
    if (m_popupEditor == editor)
        m_popupEditor = nullptr;
    m_buttonPressed = false;
    Redraw();
    if (m_list)
        m_list->TakeFocus();
}
