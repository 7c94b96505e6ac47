#include "diagram/core/CWindowdPlugIn.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace Common {

CWindowdPlugIn::~CWindowdPlugIn()
{
    Unplug();
}

void CWindowdPlugIn::SetResult(LResult result)
{
    m_result = result;
    m_forcedResult = true;
}

bool CWindowdPlugIn::PlugIn(QWidget* window)
{
    Unplug();
    if (window == nullptr)
        return false;
    m_window = window;
    m_window->installEventFilter(this);
    m_pluggedIn = true;
    return true;
}

bool CWindowdPlugIn::Attach(QWidget* window)
{
    Unplug();
    if (window == nullptr)
        return false;
    m_window = window;
    m_pluggedIn = true;
    return true;
}

void CWindowdPlugIn::Unplug()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    m_pluggedIn = false;
}

bool CWindowdPlugIn::OnWndMsg(const WinMsg& message, LResult* result)
{
    if (!m_pluggedIn)
        return false;
    m_handled = false;
    m_callDefault = false;
    m_forcedResult = false;
    LResult mapResult = 0;
    m_handled = OnMessage(message, mapResult);
    if (result != nullptr)
        *result = m_forcedResult ? m_result : mapResult;
    const bool forced = std::exchange(m_forcedResult, false);
    return m_handled || forced;
}

bool CWindowdPlugIn::OnCmdMsg(int commandId, int notifyCode)
{
    LResult ignored = 0;
    try {
        return OnWndMsg({ WM_COMMAND, MakeLong(commandId, notifyCode), 0 }, &ignored);
    } catch (...) {
        EndGestureAfter(std::current_exception());
        return true;
    }
}

void CWindowdPlugIn::OnHandlerException(std::exception_ptr)
{
    if (m_window && QWidget::mouseGrabber() == m_window)
        m_window->releaseMouse();
}

void CWindowdPlugIn::EndGestureAfter(std::exception_ptr error)
{
    m_handled = false;
    m_callDefault = false;
    m_forcedResult = false;
    try {
        OnHandlerException(std::move(error));
    } catch (...) {
        // Nothing may leave an event handler; the gesture is over either way.
    }
}

bool CWindowdPlugIn::OnMessage(const WinMsg&, LResult&)
{
    return false;
}

bool CWindowdPlugIn::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pluggedIn || watched != m_window)
        return false;
    // An exception here would run through Qt's dispatch and out of the event loop.
    try {
        return FilterEvent(*event);
    } catch (...) {
        EndGestureAfter(std::current_exception());
        return true;
    }
}

bool CWindowdPlugIn::FilterEvent(QEvent& event)
{
    // Menus are asked for with WM_CONTEXTMENU at the release or the menu key; Qt's own
    // request (on the press, under X11) would open a second one.
    if (event.type() == QEvent::ContextMenu)
        return true;
    bool consume = false;
    for (const WinMsg& message : m_translator.Translate(event, *m_window)) {
        LResult result = 0;
        const bool handled = OnWndMsg(message, &result);
        // The cursor message has no Qt event of its own to consume.
        if (handled && !m_callDefault && message.message != WM_SETCURSOR)
            consume = true;
        if (!m_pluggedIn) // a handler unplugged: the rest is the window's
            break;
    }
    return consume;
}

} // namespace Common
