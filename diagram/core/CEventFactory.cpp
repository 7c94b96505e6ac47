#include "diagram/core/CEventFactory.h"

#include "diagram/core/WinEvents.h"

namespace Common {

bool CEventFactory::AcceptWindowMessage(MessageId, WParam, LParam)
{
    return true;
}

SmartPtr<IWinEvent> CEventFactory::CreateWindowEvent(MessageId message, WParam wParam, LParam lParam)
{
    if (!AcceptWindowMessage(message, wParam, lParam))
        return nullptr;
    if (message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR)
        return static_cast<IKeyboardEvent*>(new CKeyboardEvent(message, wParam, lParam));
    if (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK)
        return static_cast<IMouseEvent*>(new CMouseEvent(message, wParam, lParam));
    switch (message) {
    case WM_CREATE:
        return static_cast<IWindowCreateEvent*>(new CWindowCreateEvent(message, wParam, lParam));
    case WM_DESTROY:
        return static_cast<IWinEvent*>(new CWindowDestroyEvent());
    case WM_SIZE:
        return static_cast<IWindowSizeEvent*>(new CWindowSizeEvent(message, wParam, lParam));
    case WM_PAINT:
        return static_cast<IWindowPaintEvent*>(new CWindowPaintEvent(message, wParam, lParam));
    case WM_ERASEBKGND:
        return static_cast<IWindowEraseBkgndEvent*>(new CWindowEraseBkgndEvent(message, wParam, lParam));
    case WM_SETCURSOR:
        return static_cast<IMouseSetCursorEvent*>(new CMouseSetCursorEvent(message, wParam, lParam));
    case WM_COMMAND:
        return static_cast<ICommandEvent*>(new CCommandEvent(LoWord(wParam), qint16(HiWord(wParam))));
    case WM_TIMER:
        return static_cast<IWindowTimerEvent*>(new CWindowTimerEvent(message, wParam, lParam));
    case WM_HSCROLL:
    case WM_VSCROLL:
        return static_cast<IScrollEvent*>(new CScrollEvent(message, wParam, lParam));
    default:
        return nullptr;
    }
}

bool CEventFactory::AcceptCommand(int, int)
{
    return true;
}

SmartPtr<ICommandEvent> CEventFactory::CreateCommandEvent(int commandId, int notifyCode)
{
    if (!AcceptCommand(commandId, notifyCode))
        return nullptr;
    return new CCommandEvent(commandId, notifyCode);
}

SmartPtr<ICommandQueryEvent> CEventFactory::CreateCommandQueryEvent(int commandId)
{
    return new CCommandQueryEvent(commandId);
}

} // namespace Common
