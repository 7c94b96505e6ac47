#include "diagram/core/WindowMessageEvent.h"

#include <QCoreApplication>
#include <QWidget>

namespace Common {

WindowMessageEvent::WindowMessageEvent(const WinMsg& message)
    : QEvent(EventType())
    , m_message(message)
{
    setAccepted(false);
}

QEvent::Type WindowMessageEvent::EventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool SendWindowMessage(QWidget* window, const WinMsg& message)
{
    if (window == nullptr)
        return false;
    WindowMessageEvent event(message);
    return QCoreApplication::sendEvent(window, &event);
}

} // namespace Common
