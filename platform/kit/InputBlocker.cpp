#include "platform/kit/InputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

namespace platform::kit {

namespace {

QList<QPointer<QWidget>>& blockedWindows()
{
    static QList<QPointer<QWidget>> s_windows;
    return s_windows;
}

bool isUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    case QEvent::Close:
        // The window manager's close button; the program may still close it.
        return event->spontaneous();
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(QWidget* window)
    : m_window(window ? window->window() : nullptr)
{
    if (!m_window)
        return;
    blockedWindows().append(m_window);
    qApp->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    if (qApp)
        qApp->removeEventFilter(this);
    QList<QPointer<QWidget>>& windows = blockedWindows();
    const qsizetype at = windows.indexOf(m_window);
    if (at >= 0)
        windows.removeAt(at);
    windows.removeAll(nullptr);
}

bool InputBlocker::isBlocked(const QWidget* widget)
{
    if (!widget)
        return false;
    const QWidget* window = widget->window();
    for (const QPointer<QWidget>& blocked : blockedWindows())
        if (blocked == window)
            return true;
    return false;
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (m_window && watched->isWidgetType() && isUserInput(event)
        && static_cast<QWidget*>(watched)->window() == m_window)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace platform::kit
