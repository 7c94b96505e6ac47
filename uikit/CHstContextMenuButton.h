#pragma once

#include <QPushButton>

// The history window's menu button: the theme's push-button face with a large down
// arrow; after a click the keyboard focus goes back to its parent, the history grid.
// UI thread only; owned by its parent.
class CHstContextMenuButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CHstContextMenuButton(QWidget* parent = nullptr);

    // The arrow's colour: light grey when disabled, white in the dark scheme or while
    // pressed, black otherwise.
    [[nodiscard]] QColor ArrowColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
