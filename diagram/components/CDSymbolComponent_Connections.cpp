#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDConnectionEvent.h"
#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"

#include <vector>

using namespace Common;

namespace {

using HeldConnections = std::vector<SmartPtr<CDConnection>>;

// Held, so that a connection a handler removes stays valid until the loop has passed it.
HeldConnections HoldConnections(const CDSymbolComponent& symbol)
{
    CCArray_T<CDConnection*> listed;
    symbol.GetConnections(&listed);
    return HeldConnections(listed.Items().begin(), listed.Items().end());
}

HeldConnections HoldOwnConnections(const CDSymbolComponent& symbol)
{
    const std::vector<SmartPtr<CDConnection>>& own = symbol.GetOwnConnections().Items();
    return HeldConnections(own.begin(), own.end());
}

CDSymbolComponent* OwnerOf(const CDPortComponent* port)
{
    return port != nullptr ? port->GetOwner() : nullptr;
}

// Visits the connections of `start` in order, and those of a symbol `visit` answers
// before the next one, depth first. The walk keeps its own stack, so no chain of
// symbols can exhaust the call stack. Symbols reached are held while the walk is in them.
template <class Visit> void WalkConnections(CDSymbolComponent* start, Visit visit)
{
    struct Frame
    {
        CDSymbolComponent* symbol;
        SmartPtr<CDComponent> holder;
        HeldConnections connections;
        size_t next = 0;
    };
    std::vector<Frame> stack;
    stack.push_back(Frame { start, nullptr, HoldConnections(*start) });
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.connections.size()) {
            stack.pop_back();
            continue;
        }
        const SmartPtr<CDConnection> connection = top.connections[top.next++];
        if (CDSymbolComponent* onward = visit(top.symbol, connection.Get()))
            stack.push_back(Frame { onward, SmartPtr<CDComponent>(onward), HoldConnections(*onward) });
    }
}

} // namespace

void CDSymbolComponent::AddOwnConnection(CDConnection* connection)
{
    m_connections.Add(SmartPtr<CDConnection>(connection));
}

bool CDSymbolComponent::DropOwnConnection(CDConnection* connection)
{
    const int before = m_connections.GetSize();
    // Every entry took a reference of its own, and each goes with its entry.
    m_connections.RemoveElement(SmartPtr<CDConnection>(connection));
    return m_connections.GetSize() != before;
}

CDConnection* CDSymbolComponent::Connect(CDPortComponent* source, CDPortComponent* target)
{
    if (source == nullptr || target == nullptr || source == target || FindConnection(source, target) != nullptr)
        return nullptr;
    CDSymbolComponent* sourceOwner = source->GetOwner();
    if (sourceOwner == nullptr || sourceOwner->CanConnect(source, target) == 0)
        return nullptr;
    CDSymbolComponent* targetOwner = target->GetOwner();
    if (targetOwner == nullptr || targetOwner->CanConnect(target, source) == 0)
        return nullptr;
    const SmartPtr<CDConnection> connection(new CDConnection());
    connection->SetSource(source);
    connection->SetTarget(target);
    AddOwnConnection(connection.Get());
    targetOwner->AddOwnConnection(connection.Get());
    OnConnect(connection.Get());
    targetOwner->OnConnect(connection.Get());
    return connection.Get();
}

void CDSymbolComponent::RemoveConnection(CDConnection* connection)
{
    if (connection == nullptr)
        return;
    const SmartPtr<CDConnection> held(connection);
    OnDisconnect(connection);
    DropOwnConnection(connection);
    if (CDSymbolComponent* remoteOwner = OwnerOf(GetRemoteEnd(connection));
        remoteOwner != nullptr && IndexOf(remoteOwner->m_connections, connection) >= 0) {
        remoteOwner->OnDisconnect(connection);
        remoteOwner->DropOwnConnection(connection);
    }
    connection->ClearEvents();
    connection->SetSource(nullptr);
    connection->SetTarget(nullptr);
}

void CDSymbolComponent::RemoveAllConnections()
{
    while (!m_connections.IsEmpty())
        CDSymbolComponent::RemoveConnection(m_connections[m_connections.GetSize() - 1].Get());
}

void CDSymbolComponent::Disconnect(CDPortComponent* source, CDPortComponent* target)
{
    RemoveConnection(FindConnection(source, target));
}

void CDSymbolComponent::DisconnectFrom(CDComponent* component)
{
    CCArray_T<CDConnection*> with;
    GetConnectionsWith(component, &with);
    const HeldConnections held(with.Items().begin(), with.Items().end());
    for (const SmartPtr<CDConnection>& connection : held)
        RemoveConnection(connection.Get());
}

int CDSymbolComponent::AddConnection(CDConnection* connection)
{
    if (connection == nullptr)
        return 0;
    if (IndexOf(m_connections, connection) >= 0)
        return 1;
    if (OwnerOf(connection->GetTarget()) == this || OwnerOf(connection->GetSource()) == this) {
        AddOwnConnection(connection);
        return 1;
    }
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(child.Get()); symbol && symbol->AddConnection(connection))
            return 1;
    }
    return 0;
}

int CDSymbolComponent::ReleaseConnection(CDConnection* connection)
{
    if (const int index = IndexOf(m_connections, connection); index >= 0) {
        m_connections.RemoveAt(index);
        return 1;
    }
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(child.Get()); symbol && symbol->ReleaseConnection(connection))
            return 1;
    }
    return 0;
}

int CDSymbolComponent::AttachConnection(CDConnection* connection)
{
    CDSymbolComponent* remoteOwner = OwnerOf(GetRemoteEnd(connection));
    return remoteOwner != nullptr ? remoteOwner->AddConnection(connection) : 0;
}

int CDSymbolComponent::DetachConnection(CDConnection* connection)
{
    CDSymbolComponent* remoteOwner = OwnerOf(GetRemoteEnd(connection));
    return remoteOwner != nullptr ? remoteOwner->ReleaseConnection(connection) : 0;
}

CDConnection* CDSymbolComponent::FindConnection(const CDPortComponent* source, const CDPortComponent* target) const
{
    const std::vector<SmartPtr<CDConnection>>& own = m_connections.Items();
    for (auto it = own.rbegin(); it != own.rend(); ++it) {
        if ((*it)->GetSource() == source && (*it)->GetTarget() == target)
            return it->Get();
    }
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(child.Get())) {
            if (CDConnection* found = symbol->FindConnection(source, target))
                return found;
        }
    }
    return nullptr;
}

void CDSymbolComponent::GetConnections(CCArray_T<CDConnection*>* connections) const
{
    for (const SmartPtr<CDConnection>& connection : m_connections.Items())
        connections->Add(connection.Get());
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(child.Get()))
            symbol->GetConnections(connections);
    }
}

void CDSymbolComponent::GetPortConnections(const CDPortComponent* port, CCArray_T<CDConnection*>* connections) const
{
    CCArray_T<CDConnection*> all;
    GetConnections(&all);
    for (CDConnection* connection : all.Items()) {
        if (connection->HasEnd(port))
            connections->Add(connection);
    }
}

void CDSymbolComponent::GetConnectionsWith(const CDComponent* component, CCArray_T<CDConnection*>* connections) const
{
    for (const SmartPtr<CDConnection>& connection : m_connections.Items()) {
        if (GetLocalEnd(connection.Get()) != nullptr && OwnerOf(GetRemoteEnd(connection.Get())) == component)
            connections->Add(connection.Get());
    }
}

CDPortComponent* CDSymbolComponent::GetLocalEnd(const CDConnection* connection) const
{
    const auto isInside = [this](const CDPortComponent* port) {
        const CDSymbolComponent* owner = OwnerOf(port);
        return owner != nullptr && (owner == this || Contains(owner));
    };
    if (connection == nullptr)
        return nullptr;
    if (isInside(connection->GetSource()))
        return connection->GetSource();
    if (isInside(connection->GetTarget()))
        return connection->GetTarget();
    return nullptr;
}

CDPortComponent* CDSymbolComponent::GetRemoteEnd(const CDConnection* connection) const
{
    const CDPortComponent* local = GetLocalEnd(connection);
    if (local == nullptr)
        return nullptr;
    return local == connection->GetSource() ? connection->GetTarget() : connection->GetSource();
}

void CDSymbolComponent::GetConnectedSymbols(CCArray_T<CDSymbolComponent*>* symbols)
{
    WalkConnections(this, [symbols](CDSymbolComponent* symbol, CDConnection* connection) -> CDSymbolComponent* {
        CDSymbolComponent* remoteOwner = OwnerOf(symbol->GetRemoteEnd(connection));
        if (remoteOwner == nullptr || symbols->Find(remoteOwner) >= 0)
            return nullptr;
        symbols->Add(remoteOwner);
        return remoteOwner;
    });
}

void CDSymbolComponent::GetFollowingConnections(CCArray_T<CDConnection*>* connections)
{
    WalkConnections(this, [connections](CDSymbolComponent* symbol, CDConnection* connection) -> CDSymbolComponent* {
        const CDPortComponent* local = symbol->GetLocalEnd(connection);
        const CDPortComponent* remote = symbol->GetRemoteEnd(connection);
        if (remote == nullptr || connections->Find(connection) >= 0)
            return nullptr;
        connections->Add(connection);
        return connection->FollowsFrom(local) != 0 ? OwnerOf(remote) : nullptr;
    });
}

int CDSymbolComponent::SendConnectionEvent(CDPortComponent* port, int type, quint32 priority)
{
    if (m_connections.IsEmpty())
        return 0;
    const SmartPtr<CDConnectionEvent> event(new CDConnectionEvent(port, type));
    bool posted = false;
    for (const SmartPtr<CDConnection>& connection : HoldOwnConnections(*this)) {
        if (connection->HasEnd(port))
            posted = connection->PostEvent(event.Get(), priority) || posted;
    }
    return posted ? 1 : 0;
}

int CDSymbolComponent::SendConnectionEventAll(int type, quint32 priority)
{
    for (const SmartPtr<CDPortComponent>& port : m_ports.Items())
        SendConnectionEvent(port.Get(), type, priority);
    if (m_centerPort)
        SendConnectionEvent(m_centerPort.Get(), type, priority);
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(child.Get()))
            symbol->SendConnectionEventAll(type, priority);
    }
    return 1;
}

int CDSymbolComponent::MovePort(CDPortComponent* port, int dx, int dy)
{
    if (port == nullptr)
        return 0;
    port->SetLocation(port->GetLocation() + QPoint(dx, dy));
    SendConnectionEvent(port, IODConnectionEvent::Moved, 1);
    CDConnectionMap map;
    map.AddSymbolConnections(this);
    UpdateConnectedLinks(&map);
    return 1;
}

void CDSymbolComponent::UpdateConnectedLinks(CDConnectionMap* map)
{
    WalkConnections(this, [map](CDSymbolComponent* symbol, CDConnection* connection) -> CDSymbolComponent* {
        CDPortComponent* mapped = nullptr;
        if (map->Lookup(connection, &mapped) && mapped == nullptr)
            return nullptr;
        bool dispatched = false;
        while (connection->DispatchNext(connection))
            dispatched = true;
        if (!dispatched)
            return nullptr;
        map->MarkHandled(connection);
        return OwnerOf(symbol->GetRemoteEnd(connection));
    });
}

int CDSymbolComponent::OnConnectionMoved(CDConnection* connection)
{
    if (IndexOf(m_connections, connection) < 0)
        return 0;
    const CDPortComponent* local = GetLocalEnd(connection);
    const CDPortComponent* remote = GetRemoteEnd(connection);
    if (local == nullptr || remote == nullptr)
        return 0;
    const QPoint offset = remote->GetLocation() - local->GetLocation();
    // A move posts events for every port: two symbols that follow each other would
    // answer each other's zero moves for ever.
    if (!offset.isNull())
        Translate(offset.x(), offset.y());
    return 1;
}

bool CDSymbolComponent::OnConnectionEvent(IEvent* event)
{
    const auto* connectionEvent = QueryFacet<IODConnectionEvent>(event);
    if (connectionEvent == nullptr)
        return false;
    const SmartPtr<CDComponent> self(this);
    const SmartPtr<IEvent> held(event);
    const CDPortComponent* origin = connectionEvent->GetOriginPort();
    bool answer = false;
    for (const SmartPtr<CDConnection>& connection : HoldOwnConnections(*this)) {
        if (!connection->HasEnd(origin))
            continue;
        if (connectionEvent->GetEventType() == IODConnectionEvent::Moved)
            answer = OnConnectionChanged(connection.Get());
        else if (connectionEvent->GetEventType() == IODConnectionEvent::Detached)
            answer = OnConnectionDetached(connection.Get());
    }
    return answer;
}

bool CDSymbolComponent::OnConnectionChanged(CDConnection* connection)
{
    if (IndexOf(m_connections, connection) < 0)
        return false;
    if (GetFollowConnection() != 0)
        return OnConnectionMoved(connection) != 0;
    if (!connection->IsCoincident())
        RemoveConnection(connection);
    return false;
}

void CDSymbolComponent::OnDetach(CDComponent* parent)
{
    {
        CDConnectionMap map;
        map.AddSymbolConnections(this);
        SendConnectionEventAll(IODConnectionEvent::Detached, 1);
        UpdateConnectedLinks(&map);
    }
    for (const SmartPtr<CDConnection>& connection : HoldOwnConnections(*this))
        DetachConnection(connection.Get());
    if (parent == nullptr)
        return;
    for (const SmartPtr<CDLabelComponent>& label : m_labels.Items()) {
        if (parent->IndexOfChild(label.Get()) < 0)
            continue;
        // Without its owner while it leaves, so it does not leave the owner's list too.
        label->SetOwner(nullptr);
        parent->RemoveChildComponent(label.Get());
        label->SetOwner(this);
    }
}

void CDSymbolComponent::OnGroup(CDComponent* group)
{
    if (group == nullptr || dynamic_cast<CDSymbolComponent*>(group) != nullptr)
        return;
    CCArray_T<CDConnection*> inside;
    for (const SmartPtr<CDComponent>& child : group->GetChildren().Items())
        GetConnectionsWith(child.Get(), &inside);
    for (const SmartPtr<CDConnection>& connection : HoldConnections(*this)) {
        if (inside.Find(connection.Get()) < 0)
            RemoveConnection(connection.Get());
    }
}
