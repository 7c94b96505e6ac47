#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform::kit {

// Keeps the user's input away from one window and its children while it lives, the way
// a disabled window ignores the user: unlike QWidget::setEnabled(false) it leaves the
// window's own child dialogs usable and greys nothing. Programmatic calls still work.
// UI thread only.
class InputBlocker : public QObject
{
    Q_OBJECT
public:
    explicit InputBlocker(QWidget* window);
    ~InputBlocker() override;

    // True while some blocker keeps input away from `widget`'s window.
    [[nodiscard]] static bool isBlocked(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace platform::kit
