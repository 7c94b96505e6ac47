#pragma once

#include "diagram/core/EventInterfaces.h"

#include <QtGlobal>

class CDConnection;
class CDPortComponent;

inline constexpr Common::Guid IID_IODConnectionEvent = Common::MakeGuid("{08E35173-33AF-4A9F-98AA-BB3867C63106}");
inline constexpr Common::Guid IID_IODConnectionEventListener
    = Common::MakeGuid("{98C022B2-1D1F-45EF-AB8B-69E0316D2AB0}");

namespace Common {

class IEventRouter;

inline constexpr Guid IID_IEventQueue = MakeGuid("{C4324DA1-F71F-4C6E-9CE3-701D20C871F9}");

// A queue of counted events, delivered in priority order through a router.
class IEventQueue : public virtual IQueryGuid, public virtual IRefCount
{
public:
    static constexpr const Guid& Iid = IID_IEventQueue;

    // Queues the event with a reference; a lower priority is delivered first. False for null.
    virtual bool PostEvent(IEvent* event, quint32 priority) = 0;
    // Takes the head entry and routes its event; false when the queue is empty.
    virtual bool DispatchNext(IEventRouter* router) = 0;
    virtual void ClearEvents() = 0;
};

} // namespace Common

// The event a symbol posts along the connections at one of its ports.
class IODConnectionEvent : public Common::IEvent
{
public:
    static constexpr const Common::Guid& Iid = IID_IODConnectionEvent;

    // The port moved or changed, or its symbol is being taken out of its parent.
    enum Type
    {
        Moved = 0,
        Detached = 1
    };

    [[nodiscard]] virtual CDPortComponent* GetOriginPort() const = 0;
    [[nodiscard]] virtual int GetEventType() const = 0;
};

// How connection events reach a symbol; connectors override the answers.
class IODConnectionEventListener : public Common::IEventListener
{
public:
    static constexpr const Common::Guid& Iid = IID_IODConnectionEventListener;

    virtual bool OnConnectionEvent(Common::IEvent* event) = 0;
    virtual bool OnConnectionChanged(CDConnection* connection) = 0;
    virtual bool OnConnectionDetached(CDConnection* connection) = 0;
};
