#pragma once

#include "diagram/core/EventInterfaces.h"

namespace Common {

// A counted listener for the events of listener interface I: it hands every event it
// receives back to the event, which calls the matching handler of I. Routers hold a
// reference while it is registered; the last release deletes it. UI thread only.
template <class I> class CEventListenerBase : public CRefCountImpl<IEventListener, I>
{
public:
    bool QueryGuid(const Guid& id, void** facet) override
    {
        *facet = nullptr;
        if (id == I::Iid)
            return AnswerFacet<I>(this, facet);
        if (id == IID_IEventListener)
            return AnswerFacet<IEventListener>(this, facet);
        return AnswerRootAndCount(this, id, facet);
    }

    bool HandleEvent(IEvent* event) override
    {
        return event != nullptr && event->Dispatch(static_cast<IEventListener*>(this));
    }
};

// The default mouse listener: every handler declines the message. Tools override the
// handlers they need.
class CMouseAdapter : public CEventListenerBase<IMouseListener>
{
public:
    bool OnLButtonDown(WParam, QPoint) override { return false; }
    bool OnLButtonUp(WParam, QPoint) override { return false; }
    bool OnLButtonDblClk(WParam, QPoint) override { return false; }
    bool OnRButtonDown(WParam, QPoint) override { return false; }
    bool OnRButtonUp(WParam, QPoint) override { return false; }
    bool OnRButtonDblClk(WParam, QPoint) override { return false; }
    bool OnMouseMove(WParam, QPoint) override { return false; }
    bool OnSetCursor(WParam, int, MessageId) override { return false; }
};

} // namespace Common
