#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform::kit {

enum class PopupAlignment { Left = 1, Right = 2 };

// Where a popup of `size` goes next to `anchor` inside `workArea`: below the anchor
// when it fits, else above when that fits, else below; pushed inside horizontally.
[[nodiscard]] QRect popupGeometry(const QRect& anchor, QSize size, const QRect& workArea, PopupAlignment alignment);

// Makes a top-level window close like a menu: a press outside it or the application
// losing activation closes it, while the drop-down lists of its combo boxes stay part
// of it. Owned by the window it serves; UI thread only.
class PopupBehavior : public QObject
{
    Q_OBJECT
public:
    // Sets the popup window flags; call before the window is shown.
    explicit PopupBehavior(QWidget* window);

    [[nodiscard]] bool comboListShown() const { return m_comboListShown; }

signals:
    void comboListShownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchComboLists();

    QPointer<QWidget> m_window;
    bool m_comboListShown = false;
};

} // namespace platform::kit
