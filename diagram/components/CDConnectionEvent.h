#pragma once

#include "diagram/components/CDPortComponent.h"
#include "diagram/components/ConnectionInterfaces.h"

#include "diagram/core/SmartPtr.h"

// The event posted into the queues of the connections at a port: the port, or its
// symbol, moved (Moved) or is being taken out of its parent (Detached). Counted; holds
// a reference to its port. UI thread only.
class CDConnectionEvent final : public Common::CRefCountImpl<IODConnectionEvent>
{
public:
    CDConnectionEvent(CDPortComponent* origin, int type);

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    // Connection events go through a connection's router, never to a listener directly.
    bool Dispatch(Common::IQueryGuid*) override { return false; }
    [[nodiscard]] CDPortComponent* GetOriginPort() const override { return m_origin.Get(); }
    [[nodiscard]] int GetEventType() const override { return m_type; }

private:
    SmartPtr<CDPortComponent> m_origin;
    int m_type;
};
