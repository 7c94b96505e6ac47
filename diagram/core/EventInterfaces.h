#pragma once

#include "diagram/core/IQueryGuid.h"
#include "diagram/core/WinMessages.h"

#include <QPoint>

// Events that a diagram view's router hands to its listeners, and the listener
// interfaces they call. Events are counted: whoever keeps one adds a reference.
// UI thread only.
namespace Common {

class IEvent : public virtual IRefCount, public virtual IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_IEvent;

    // Calls the listener's handler for this event, found by asking the listener for the
    // listener interface of the event's kind. False when the listener is null, lacks that
    // interface, or its handler returned false.
    virtual bool Dispatch(IQueryGuid* listener) = 0;
};

// An event made from one window message.
class IWinEvent : public IEvent
{
public:
    static constexpr const Guid& Iid = IID_IWinEvent;

    [[nodiscard]] virtual MessageId GetMessage() const = 0;
    [[nodiscard]] virtual WParam GetWParam() const = 0;
    virtual void SetWParam(WParam wParam) = 0;
    [[nodiscard]] virtual LParam GetLParam() const = 0;
    virtual void SetLParam(LParam lParam) = 0;
    [[nodiscard]] virtual bool IsHandled() const = 0;
    virtual void SetHandled(bool handled) = 0;
};

class IMouseEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IMouseEvent;

    // Signed 32-bit client coordinates, packed as MakePointParam does.
    [[nodiscard]] virtual QPoint GetPoint() const = 0;
    virtual void SetPoint(QPoint point) = 0;
    [[nodiscard]] virtual bool TestFlags(WParam mask) const = 0;
};

class IMouseSetCursorEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IMouseSetCursorEvent;

    [[nodiscard]] virtual WParam GetWindow() const = 0;
    [[nodiscard]] virtual int GetHitTest() const = 0;
    [[nodiscard]] virtual MessageId GetMouseMessage() const = 0;
};

class IKeyboardEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IKeyboardEvent;

    [[nodiscard]] virtual int GetKey() const = 0;
    [[nodiscard]] virtual int GetRepeatCount() const = 0;
    [[nodiscard]] virtual int GetKeyFlags() const = 0;
    [[nodiscard]] virtual int GetScanCode() const = 0;
    [[nodiscard]] virtual bool IsExtendedKey() const = 0;
    [[nodiscard]] virtual bool IsAltDown() const = 0;
    [[nodiscard]] virtual bool WasKeyDown() const = 0;
    [[nodiscard]] virtual bool IsKeyReleased() const = 0;
};

class IScrollEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IScrollEvent;

    [[nodiscard]] virtual int GetScrollCode() const = 0;
    [[nodiscard]] virtual int GetScrollPos() const = 0;
    [[nodiscard]] virtual LParam GetScrollBar() const = 0;
};

class ICommandEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_ICommandEvent;

    [[nodiscard]] virtual int GetCommandId() const = 0;
    [[nodiscard]] virtual int GetNotifyCode() const = 0;
    [[nodiscard]] virtual LParam GetControl() const = 0;
    virtual void SetCommandId(int id) = 0;
    virtual void SetNotifyCode(int code) = 0;
    virtual void SetControl(LParam control) = 0;
};

class IWindowCreateEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IWindowCreateEvent;

    [[nodiscard]] virtual LParam GetCreateStruct() const = 0;
};

class IWindowSizeEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IWindowSizeEvent;

    [[nodiscard]] virtual int GetSizeType() const = 0;
    [[nodiscard]] virtual int GetWidth() const = 0;
    [[nodiscard]] virtual int GetHeight() const = 0;
};

// The paint argument is the event's wParam.
class IWindowPaintEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IWindowPaintEvent;
};

class IWindowEraseBkgndEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IWindowEraseBkgndEvent;

    [[nodiscard]] virtual WParam GetDeviceContext() const = 0;
};

class IWindowTimerEvent : public IWinEvent
{
public:
    static constexpr const Guid& Iid = IID_IWindowTimerEvent;

    [[nodiscard]] virtual WParam GetTimerId() const = 0;
};

// Asks whether a command is available; not made from a window message.
class ICommandQueryEvent : public IEvent
{
public:
    static constexpr const Guid& Iid = IID_ICommandQueryEvent;

    [[nodiscard]] virtual int GetCommandId() const = 0;
    virtual void SetCommandId(int id) = 0;
};

// Receives the events of a router. Registered listeners are referenced by the router.
class IEventListener : public virtual IQueryGuid, public virtual IRefCount
{
public:
    static constexpr const Guid& Iid = IID_IEventListener;

    // True when the listener handled the event.
    virtual bool HandleEvent(IEvent* event) = 0;
};

// Handlers return true when they handled the message.
class IMouseListener : public virtual IQueryGuid, public virtual IRefCount
{
public:
    static constexpr const Guid& Iid = IID_IMouseListener;

    virtual bool OnLButtonDown(WParam keyFlags, QPoint point) = 0;
    virtual bool OnLButtonUp(WParam keyFlags, QPoint point) = 0;
    virtual bool OnLButtonDblClk(WParam keyFlags, QPoint point) = 0;
    virtual bool OnRButtonDown(WParam keyFlags, QPoint point) = 0;
    virtual bool OnRButtonUp(WParam keyFlags, QPoint point) = 0;
    virtual bool OnRButtonDblClk(WParam keyFlags, QPoint point) = 0;
    virtual bool OnMouseMove(WParam keyFlags, QPoint point) = 0;
    virtual bool OnSetCursor(WParam window, int hitTest, MessageId mouseMessage) = 0;
};

} // namespace Common

// Listener interfaces that no class of the program implements yet; events ask for them.
class IKeyboardListener : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = Common::IID_IKeyboardListener;

    virtual bool OnKeyDown(int key, int repeatCount, int keyFlags) = 0;
    virtual bool OnKeyUp(int key, int repeatCount, int keyFlags) = 0;
    virtual bool OnChar(int key, int repeatCount, int keyFlags) = 0;
    virtual bool OnDeadChar(int key, int repeatCount, int keyFlags) = 0;
    virtual bool OnSysKeyDown(int key, int repeatCount, int keyFlags) = 0;
    virtual bool OnSysKeyUp(int key, int repeatCount, int keyFlags) = 0;
    virtual bool OnSysChar(int key, int repeatCount, int keyFlags) = 0;
    virtual bool OnSysDeadChar(int key, int repeatCount, int keyFlags) = 0;
};

class IScrollListener : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = Common::IID_IScrollListener;

    virtual bool OnHScroll(int scrollCode, int position, Common::LParam scrollBar) = 0;
    virtual bool OnVScroll(int scrollCode, int position, Common::LParam scrollBar) = 0;
};

class IWindowListener : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = Common::IID_IWindowListener;

    virtual bool OnCreate(Common::LParam createStruct) = 0;
    virtual bool OnDestroy() = 0;
    virtual bool OnSize(int sizeType, int width, int height) = 0;
    virtual bool OnEraseBkgnd(Common::WParam deviceContext) = 0;
    virtual bool OnPaint(Common::WParam argument) = 0;
    virtual bool OnTimer(Common::WParam timerId) = 0;
};

class ICommandListener : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = Common::IID_ICommandListener;

    virtual bool OnCommandQuery(int commandId) = 0;
    virtual bool OnCommand(int commandId, int notifyCode) = 0;
};
