#pragma once

// Message, command and event routing of CMvcViewport. Included by the file that
// instantiates the template.
#include "diagram/model/CMvcViewport.h"

#include "diagram/core/MvcController.h"
#include "diagram/core/WinMessages.h"
#include "diagram/model/CapturingController.h"

namespace Common {

template <class L, class M, class C>
bool CMvcViewport<L, M, C>::OnWndMsg(MessageId message, WParam wParam, LParam lParam, LResult* result)
{
    const WinMsg winMsg { message, wParam, lParam };
    // A drag that left the view stays with the controller that captured the mouse.
    MvcController* capturing = GetCapturingController();
    if (capturing != nullptr && capturing->OnWndMsg(winMsg, result))
        return true;
    if (m_controller == nullptr)
        return false;
    if (CEventFactory* factory = GetEventFactory()) {
        if (SmartPtr<IWinEvent> event = factory->CreateWindowEvent(message, wParam, lParam)) {
            if (RouteEvent(event.Get()))
                return true;
        }
    }
    // A window shared with rulers: a click beside the view is not the view's.
    if (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) {
        const QPoint point = PointFromParam(lParam);
        const Rect bounds = GetNormalizedBounds(*this);
        if (point.x() < bounds.left || point.x() >= bounds.right || point.y() < bounds.top
            || point.y() >= bounds.bottom)
            return false;
    }
    // Our own controller holding the capture has declined this message already.
    if (capturing == m_controller)
        return false;
    return m_controller->OnWndMsg(winMsg, result);
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::OnCmdMsg(int id, int code, void*, void* handlerInfo)
{
    if (m_controller == nullptr)
        return false;
    if (CEventFactory* factory = GetEventFactory()) {
        if (handlerInfo == nullptr && code == -1)
            return m_controller->OnCmdMsg(id, code);
        SmartPtr<IEvent> event;
        if (handlerInfo != nullptr)
            event = factory->CreateCommandQueryEvent(id).Get();
        else
            event = factory->CreateCommandEvent(id, code).Get();
        if (event && RouteEvent(event.Get()))
            return true;
    }
    // The controller's message map cannot be asked about a handler without running it.
    if (handlerInfo != nullptr)
        return false;
    return m_controller->OnCmdMsg(id, code);
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::RouteEvent(IEvent* event)
{
    if (event == nullptr || IsOutsideVisibleRect(event))
        return false;
    if (m_controller != nullptr && m_controller->RouteEvent(event))
        return true;
    return IEventRouterImpl::RouteEvent(event);
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::IsOutsideVisibleRect(IEvent* event)
{
    auto* mouse = QueryFacet<IMouseEvent>(event);
    if (mouse == nullptr)
        return false;
    QPoint point = mouse->GetPoint();
    this->DeviceToLogicalPoints(&point, 1);
    const Rect visible = this->GetVisibleLogicalRect();
    return point.x() < visible.left || point.x() >= visible.right || point.y() < visible.top
        || point.y() >= visible.bottom;
}

} // namespace Common
