#include "diagram/core/WinEvents.h"

#include "diagram/core/SmartPtr.h"

namespace Common {

namespace {

// Window, command and command-query events hold the listener while its handler runs,
// so a handler that unregisters its own listener does not destroy it mid-call.
template <class L, class Call> bool callHeld(IQueryGuid* listener, Call call)
{
    const SmartPtr<L> held = QueryFacet<L>(listener);
    return held ? call(*held) : false;
}

} // namespace

bool CMouseEvent::Dispatch(IQueryGuid* listener)
{
    auto* mouse = QueryFacet<IMouseListener>(listener);
    if (mouse == nullptr)
        return false;
    const WParam flags = GetWParam();
    const QPoint point = GetPoint();
    switch (GetMessage()) {
    case WM_MOUSEMOVE:
        return mouse->OnMouseMove(flags, point);
    case WM_LBUTTONDOWN:
        return mouse->OnLButtonDown(flags, point);
    case WM_LBUTTONUP:
        return mouse->OnLButtonUp(flags, point);
    case WM_LBUTTONDBLCLK:
        return mouse->OnLButtonDblClk(flags, point);
    case WM_RBUTTONDOWN:
        return mouse->OnRButtonDown(flags, point);
    case WM_RBUTTONUP:
        return mouse->OnRButtonUp(flags, point);
    case WM_RBUTTONDBLCLK:
        return mouse->OnRButtonDblClk(flags, point);
    default:
        return false;
    }
}

QPoint CMouseEvent::GetPoint() const
{
    return PointFromParam(GetLParam());
}

void CMouseEvent::SetPoint(QPoint point)
{
    SetLParam(MakePointParam(point.x(), point.y()));
}

bool CMouseSetCursorEvent::Dispatch(IQueryGuid* listener)
{
    auto* mouse = QueryFacet<IMouseListener>(listener);
    return mouse != nullptr && mouse->OnSetCursor(GetWindow(), GetHitTest(), GetMouseMessage());
}

bool CKeyboardEvent::Dispatch(IQueryGuid* listener)
{
    auto* keyboard = QueryFacet<IKeyboardListener>(listener);
    if (keyboard == nullptr)
        return false;
    const int key = GetKey();
    const int repeat = GetRepeatCount();
    const int flags = GetKeyFlags();
    switch (GetMessage()) {
    case WM_KEYDOWN:
        return keyboard->OnKeyDown(key, repeat, flags);
    case WM_KEYUP:
        return keyboard->OnKeyUp(key, repeat, flags);
    case WM_CHAR:
        return keyboard->OnChar(key, repeat, flags);
    case WM_DEADCHAR:
        return keyboard->OnDeadChar(key, repeat, flags);
    case WM_SYSKEYDOWN:
        return keyboard->OnSysKeyDown(key, repeat, flags);
    case WM_SYSKEYUP:
        return keyboard->OnSysKeyUp(key, repeat, flags);
    case WM_SYSCHAR:
        return keyboard->OnSysChar(key, repeat, flags);
    case WM_SYSDEADCHAR:
        return keyboard->OnSysDeadChar(key, repeat, flags);
    default:
        return false;
    }
}

bool CScrollEvent::Dispatch(IQueryGuid* listener)
{
    auto* scroll = QueryFacet<IScrollListener>(listener);
    if (scroll == nullptr)
        return false;
    if (GetMessage() == WM_HSCROLL)
        return scroll->OnHScroll(GetScrollCode(), GetScrollPos(), GetScrollBar());
    if (GetMessage() == WM_VSCROLL)
        return scroll->OnVScroll(GetScrollCode(), GetScrollPos(), GetScrollBar());
    return false;
}

CCommandEvent::CCommandEvent(int commandId, int notifyCode)
    : CWinEventBase(WM_COMMAND, MakeLong(commandId, notifyCode), 0)
{ }

bool CCommandEvent::Dispatch(IQueryGuid* listener)
{
    return callHeld<ICommandListener>(
        listener, [this](ICommandListener& l) { return l.OnCommand(GetCommandId(), GetNotifyCode()); });
}

void CCommandEvent::SetCommandId(int id)
{
    SetWParam(MakeLong(id, HiWord(GetWParam())));
}

void CCommandEvent::SetNotifyCode(int code)
{
    SetWParam(MakeLong(LoWord(GetWParam()), code));
}

bool CWindowCreateEvent::Dispatch(IQueryGuid* listener)
{
    return callHeld<IWindowListener>(listener, [this](IWindowListener& l) { return l.OnCreate(GetCreateStruct()); });
}

bool CWindowDestroyEvent::Dispatch(IQueryGuid* listener)
{
    return callHeld<IWindowListener>(listener, [](IWindowListener& l) { return l.OnDestroy(); });
}

bool CWindowSizeEvent::Dispatch(IQueryGuid* listener)
{
    return callHeld<IWindowListener>(
        listener, [this](IWindowListener& l) { return l.OnSize(GetSizeType(), GetWidth(), GetHeight()); });
}

bool CWindowPaintEvent::Dispatch(IQueryGuid* listener)
{
    return callHeld<IWindowListener>(listener, [this](IWindowListener& l) { return l.OnPaint(GetWParam()); });
}

bool CWindowEraseBkgndEvent::Dispatch(IQueryGuid* listener)
{
    return callHeld<IWindowListener>(
        listener, [this](IWindowListener& l) { return l.OnEraseBkgnd(GetDeviceContext()); });
}

bool CWindowTimerEvent::Dispatch(IQueryGuid* listener)
{
    return callHeld<IWindowListener>(listener, [this](IWindowListener& l) { return l.OnTimer(GetTimerId()); });
}

bool CCommandQueryEvent::QueryGuid(const Guid& id, void** facet)
{
    *facet = nullptr;
    if (id == IID_ICommandQueryEvent)
        return AnswerFacet<ICommandQueryEvent>(this, facet);
    if (id == IID_IEvent)
        return AnswerFacet<IEvent>(this, facet);
    return AnswerRootAndCount(this, id, facet);
}

bool CCommandQueryEvent::Dispatch(IQueryGuid* listener)
{
    return callHeld<ICommandListener>(
        listener, [this](ICommandListener& l) { return l.OnCommandQuery(GetCommandId()); });
}

} // namespace Common
