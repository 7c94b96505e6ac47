#pragma once

#include "diagram/core/EventInterfaces.h"

// The event classes the event factory makes from window messages. Each starts with
// no reference; the factory hands it out holding one. UI thread only.
namespace Common {

// Message fields shared by every window-message event. The event
// answers its own interface, IWinEvent and IEvent with its event facet.
template <class I> class CWinEventBase : public CRefCountImpl<I>
{
public:
    CWinEventBase(MessageId message, WParam wParam, LParam lParam)
        : m_message(message)
        , m_wParam(wParam)
        , m_lParam(lParam)
    { }

    bool QueryGuid(const Guid& id, void** facet) override
    {
        *facet = nullptr;
        if (id == I::Iid)
            return AnswerFacet<I>(this, facet);
        if (id == IID_IWinEvent)
            return AnswerFacet<IWinEvent>(this, facet);
        if (id == IID_IEvent)
            return AnswerFacet<IEvent>(this, facet);
        return AnswerRootAndCount(this, id, facet);
    }

    MessageId GetMessage() const override { return m_message; }
    WParam GetWParam() const override { return m_wParam; }
    void SetWParam(WParam wParam) override { m_wParam = wParam; }
    LParam GetLParam() const override { return m_lParam; }
    void SetLParam(LParam lParam) override { m_lParam = lParam; }
    bool IsHandled() const override { return m_handled; }
    void SetHandled(bool handled) override { m_handled = handled; }

private:
    MessageId m_message;
    WParam m_wParam;
    LParam m_lParam;
    bool m_handled = false;
};

class CMouseEvent : public CWinEventBase<IMouseEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
    QPoint GetPoint() const override;
    void SetPoint(QPoint point) override;
    bool TestFlags(WParam mask) const override { return (GetWParam() & mask) != 0; }
};

class CMouseSetCursorEvent : public CWinEventBase<IMouseSetCursorEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
    WParam GetWindow() const override { return GetWParam(); }
    int GetHitTest() const override { return LoWord(GetLParam()); }
    MessageId GetMouseMessage() const override { return HiWord(GetLParam()); }
};

class CKeyboardEvent : public CWinEventBase<IKeyboardEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
    int GetKey() const override { return int(GetWParam()); }
    int GetRepeatCount() const override { return LoWord(GetLParam()); }
    int GetKeyFlags() const override { return HiWord(GetLParam()); }
    int GetScanCode() const override { return GetKeyFlags() & 0xFF; }
    bool IsExtendedKey() const override { return (GetKeyFlags() & KF_EXTENDED) != 0; }
    bool IsAltDown() const override { return (GetKeyFlags() & KF_ALTDOWN) != 0; }
    bool WasKeyDown() const override { return (GetKeyFlags() & KF_REPEAT) != 0; }
    bool IsKeyReleased() const override { return (GetKeyFlags() & KF_UP) != 0; }
};

class CScrollEvent : public CWinEventBase<IScrollEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
    int GetScrollCode() const override { return LoWord(GetWParam()); }
    int GetScrollPos() const override { return HiWord(GetWParam()); }
    LParam GetScrollBar() const override { return GetLParam(); }
};

class CCommandEvent : public CWinEventBase<ICommandEvent>
{
public:
    CCommandEvent(int commandId, int notifyCode);
    bool Dispatch(IQueryGuid* listener) override;
    int GetCommandId() const override { return LoWord(GetWParam()); }
    int GetNotifyCode() const override { return qint16(HiWord(GetWParam())); }
    LParam GetControl() const override { return GetLParam(); }
    void SetCommandId(int id) override;
    void SetNotifyCode(int code) override;
    void SetControl(LParam control) override { SetLParam(control); }
};

class CWindowCreateEvent : public CWinEventBase<IWindowCreateEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
    LParam GetCreateStruct() const override { return GetLParam(); }
};

class CWindowDestroyEvent : public CWinEventBase<IWinEvent>
{
public:
    CWindowDestroyEvent()
        : CWinEventBase(WM_DESTROY, 0, 0)
    { }
    bool Dispatch(IQueryGuid* listener) override;
};

class CWindowSizeEvent : public CWinEventBase<IWindowSizeEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
    int GetSizeType() const override { return int(GetWParam()); }
    int GetWidth() const override { return LoWord(GetLParam()); }
    int GetHeight() const override { return HiWord(GetLParam()); }
};

class CWindowPaintEvent : public CWinEventBase<IWindowPaintEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
};

class CWindowEraseBkgndEvent : public CWinEventBase<IWindowEraseBkgndEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
    WParam GetDeviceContext() const override { return GetWParam(); }
};

class CWindowTimerEvent : public CWinEventBase<IWindowTimerEvent>
{
public:
    using CWinEventBase::CWinEventBase;
    bool Dispatch(IQueryGuid* listener) override;
    WParam GetTimerId() const override { return GetWParam(); }
};

class CCommandQueryEvent : public CRefCountImpl<ICommandQueryEvent>
{
public:
    explicit CCommandQueryEvent(int commandId)
        : m_commandId(commandId)
    { }
    bool QueryGuid(const Guid& id, void** facet) override;
    bool Dispatch(IQueryGuid* listener) override;
    int GetCommandId() const override { return m_commandId; }
    void SetCommandId(int id) override { m_commandId = id; }

private:
    int m_commandId;
};

} // namespace Common
