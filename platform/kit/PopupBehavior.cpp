#include "platform/kit/PopupBehavior.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace platform::kit {

QRect popupGeometry(const QRect& anchor, QSize size, const QRect& workArea, PopupAlignment alignment)
{
    const QRect a = anchor.normalized();
    const QRect work = workArea.normalized();
    const int w = size.width();
    const int h = size.height();
    // Exclusive edges, as the anchor and work area are given.
    const int anchorBottom = a.y() + a.height();
    const int workBottom = work.y() + work.height();
    const int workRight = work.x() + work.width();

    int top = anchorBottom;
    if (anchorBottom + h > workBottom && a.y() - h >= work.y())
        top = a.y() - h;

    int left = 0;
    if (alignment == PopupAlignment::Left) {
        left = a.x();
        if (left + w > workRight)
            left = workRight - w;
        else
            left = std::max(left, work.x());
    } else {
        left = std::max(a.x() + a.width() - w, work.x());
    }
    return QRect(left, top, w, h);
}

PopupBehavior::PopupBehavior(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    window->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && m_window && m_window->isVisible() && !m_comboListShown)
            m_window->close();
    });
}

void PopupBehavior::WatchComboLists()
{
    for (QComboBox* combo : m_window->findChildren<QComboBox*>()) {
        // The list's container is the combo box's own popup window.
        QWidget* container = combo->view()->window();
        if (container != m_window) {
            container->removeEventFilter(this);
            container->installEventFilter(this);
        }
    }
}

bool PopupBehavior::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show)
            WatchComboLists();
        return false;
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        const bool shown = event->type() == QEvent::Show;
        if (shown != m_comboListShown) {
            m_comboListShown = shown;
            emit comboListShownChanged(shown);
        }
    }
    return false;
}

} // namespace platform::kit
