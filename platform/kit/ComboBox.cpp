#include "platform/kit/ComboBox.h"

#include "platform/kit/VisualManager.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform::kit {

namespace {

class ComboItemDelegate : public QStyledItemDelegate
{
public:
    explicit ComboItemDelegate(ComboBox* combo)
        : QStyledItemDelegate(combo)
        , m_combo(combo)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_combo->drawItem(*painter, option, index.isValid() ? index.row() : -1);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return m_combo->itemSize(option, index.isValid() ? index.row() : -1);
    }

private:
    ComboBox* m_combo;
};

} // namespace

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new ComboItemDelegate(this));
}

void ComboBox::drawItem(QPainter& painter, const QStyleOptionViewItem& option, int index) const
{
    painter.save();
    const bool selected = option.state & QStyle::State_Selected;
    painter.setPen(visualManager().fillComboItem(painter, option.rect, selected));
    if (index >= 0)
        painter.drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         itemText(index));
    painter.restore();
}

QSize ComboBox::itemSize(const QStyleOptionViewItem& option, int) const
{
    return {width(), option.fontMetrics.height()};
}

bool ComboBox::handleToolBarKey(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    switch (event->key()) {
    case Qt::Key_Tab:
        if (QWidget* next = nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Escape:
        window()->setFocus();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (plain && !view()->isVisible()) {
            showPopup();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace platform::kit
