#pragma once

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SmartPtr.h"

namespace componenttest {

// The references an object holds right now.
template <class T> int RefCount(T* object)
{
    const int count = object->AddRef() - 1;
    object->Release();
    return count;
}

// A symbol with a port at each of the given places on the drawing. Circle ports: a plain
// port's one-point outline has no bounds to be found by.
inline CDSymbolComponent* SymbolWithPorts(std::initializer_list<QPoint> places)
{
    auto* symbol = new CDSymbolComponent();
    for (const QPoint place : places) {
        auto* port = new CDCirclePort();
        symbol->AddPort(port);
        port->SetLocation(place);
    }
    return symbol;
}

inline CDPortComponent* PortOf(const CDSymbolComponent& symbol, int index)
{
    return symbol.GetOwnPorts()[index].Get();
}

// The least of a connector: two end ports, each joined at most once and never to the
// connector itself; it follows its connections by putting the joined end onto the port
// that moved, and counts its hooks.
class TestConnector : public CDSymbolComponent
{
public:
    TestConnector()
    {
        AddPort(new CDCirclePort());
        AddPort(new CDCirclePort());
        SetProperty(CDIntProperty(Common::PROP_FOLLOW_CONNECTION, 1));
    }

    [[nodiscard]] CDPortComponent* End(int index) const { return PortOf(*this, index); }

    int CanConnect(CDPortComponent* own, CDPortComponent* other) override
    {
        if (other == nullptr || other->GetOwner() == this)
            return 0;
        Common::CCArray_T<CDConnection*> joined;
        GetPortConnections(own, &joined);
        return joined.IsEmpty() ? 1 : 0;
    }
    int OnConnectionMoved(CDConnection* connection) override
    {
        CDPortComponent* local = GetLocalEnd(connection);
        const CDPortComponent* remote = GetRemoteEnd(connection);
        if (local == nullptr || remote == nullptr)
            return 0;
        local->SetLocation(remote->GetLocation());
        ++moves;
        return 1;
    }
    bool OnConnectionDetached(CDConnection*) override
    {
        ++detached;
        return true;
    }
    void OnConnect(CDConnection*) override { ++connects; }
    void OnDisconnect(CDConnection*) override { ++disconnects; }

    int moves = 0;
    int detached = 0;
    int connects = 0;
    int disconnects = 0;
};

} // namespace componenttest
