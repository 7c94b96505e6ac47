#pragma once

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/GraphInterfaces.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/CMvcController.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SmartPtr.h"

#include <utility>
#include <vector>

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

// Notes the origin port and type of every connection event routed to it, in delivery
// order.
class RecordingRouter : public Common::CNoRefCountImpl<Common::IEventRouter>
{
public:
    bool QueryGuid(const Common::Guid& id, void** facet) override
    {
        *facet = nullptr;
        return id == Common::IID_IEventRouter && Common::AnswerFacet<Common::IEventRouter>(this, facet);
    }
    bool RouteEvent(Common::IEvent* event) override
    {
        if (const auto* connectionEvent = Common::QueryFacet<IODConnectionEvent>(event))
            events.emplace_back(connectionEvent->GetOriginPort(), connectionEvent->GetEventType());
        return true;
    }
    bool AddListener(Common::IEventListener*) override { return false; }
    bool RemoveListener(Common::IEventListener*) override { return false; }

    [[nodiscard]] std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const auto& event : events)
            types.push_back(event.second);
        return types;
    }

    std::vector<std::pair<CDPortComponent*, int>> events;
};

// The least of a connector: two end ports, each joined at most once and never to the
// connector itself; it follows its connections by putting the joined end onto the port
// that moved, and counts its hooks. As an edge it runs from the node joined to its first
// end to the node joined to its second.
class TestConnector : public CDSymbolComponent, public IODEdge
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
    bool QueryGuid(const Common::Guid& id, void** facet) override
    {
        if (id == IID_IODEdge)
            return Common::AnswerFacet<IODEdge>(this, facet);
        return CDSymbolComponent::QueryGuid(id, facet);
    }
    [[nodiscard]] int GetId() const override { return CDComponent::GetId(); }
    void GetNodes(IODNode** source, IODNode** target) override
    {
        *source = GetSourceNode();
        *target = GetTargetNode();
    }
    [[nodiscard]] IODNode* GetSourceNode() override { return NodeAt(0); }
    [[nodiscard]] IODNode* GetTargetNode() override { return NodeAt(1); }

    void OnConnect(CDConnection*) override { ++connects; }
    void OnDisconnect(CDConnection*) override { ++disconnects; }

    int moves = 0;
    int detached = 0;
    int connects = 0;
    int disconnects = 0;

private:
    IODNode* NodeAt(int end) const
    {
        Common::CCArray_T<CDConnection*> joined;
        GetPortConnections(End(end), &joined);
        if (joined.IsEmpty())
            return nullptr;
        IODNode* node = Common::QueryFacet<IODNode>(GetRemoteEnd(joined[0])->GetOwner());
        if (node != nullptr)
            node->AddRef();
        return node;
    }
};

} // namespace componenttest
