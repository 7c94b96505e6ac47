#include "app/settings/CPropComboBox.h"

#include "platform/kit/VisualManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QToolBar>

CPropComboBox::CPropComboBox(QWidget* parent)
    : platform::kit::ComboBox(parent)
    , m_inToolBar(qobject_cast<QToolBar*>(parent) != nullptr)
{
    setMaxVisibleItems(qMax(1, kDropDownHeight / qMax(1, fontMetrics().height())));
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CPropComboBox::~CPropComboBox()
{
    // The list goes first, so nothing reads its items while the window goes.
    if (!m_inToolBar)
        clear();
}

QToolBar* CPropComboBox::ownerToolBar() const
{
    return m_inToolBar ? qobject_cast<QToolBar*>(parentWidget()) : nullptr;
}

int CPropComboBox::CompareItem(const QString& a, const QString& b)
{
    return QCollator(QLocale()).compare(a, b);
}

int CPropComboBox::AddString(const QString& text)
{
    int index = 0;
    while (index < count() && CompareItem(itemText(index), text) <= 0)
        ++index;
    insertItem(index, text);
    return index;
}

void CPropComboBox::drawItem(QPainter& painter, const QStyleOptionViewItem& option, int index) const
{
    painter.save();
    if (option.state & QStyle::State_HasFocus) {
        painter.setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    const bool selected = option.state & QStyle::State_Selected;
    painter.setPen(platform::kit::visualManager().fillComboItem(painter, option.rect, selected));
    if (index >= 0)
        painter.drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         itemText(index));
    painter.restore();
}

QSize CPropComboBox::itemSize(const QStyleOptionViewItem&, int) const
{
    return {width(), QFontMetrics(QApplication::font()).height()};
}

void CPropComboBox::keyPressEvent(QKeyEvent* event)
{
    if (m_inToolBar && handleToolBarKey(event))
        return;
    platform::kit::ComboBox::keyPressEvent(event);
}
