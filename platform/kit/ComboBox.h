#pragma once

#include <QComboBox>

class QStyleOptionViewItem;

namespace platform::kit {

// The kit's combo box: its list items are drawn by the default visual manager, or by a
// subclass's drawItem. UI thread only.
class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Draws one list item; `index` is its row, -1 for none.
    virtual void drawItem(QPainter& painter, const QStyleOptionViewItem& option, int index) const;
    [[nodiscard]] virtual QSize itemSize(const QStyleOptionViewItem& option, int index) const;

protected:
    // The keys of a combo box inside a tool bar: Tab moves on, Esc hands the focus to the
    // window, Up and Down without Alt or Ctrl open a closed list. True when consumed.
    bool handleToolBarKey(QKeyEvent* event);
};

} // namespace platform::kit
