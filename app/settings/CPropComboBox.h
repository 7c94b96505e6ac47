#pragma once

#include "platform/kit/ComboBox.h"

class QToolBar;

// The drop-down list in which an option with choices is edited in place: items sorted
// by the user's collation and drawn by the visual manager. Owned by its parent (the
// property list or a tool bar); UI thread only.
class CPropComboBox : public platform::kit::ComboBox
{
    Q_OBJECT
public:
    static constexpr int kControlId = 3;
    static constexpr int kDropDownHeight = 400;

    explicit CPropComboBox(QWidget* parent = nullptr);
    ~CPropComboBox() override;

    // Orders two texts as the user's locale does (case and accents included).
    [[nodiscard]] static int CompareItem(const QString& a, const QString& b);
    // Inserts in sorted place; the new item's index.
    int AddString(const QString& text);

    void drawItem(QPainter& painter, const QStyleOptionViewItem& option, int index) const override;
    [[nodiscard]] QSize itemSize(const QStyleOptionViewItem& option, int index) const override;

    [[nodiscard]] QToolBar* ownerToolBar() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Fixed at construction; a flag, as the tool bar may be half destroyed when we go.
    bool m_inToolBar;
};
