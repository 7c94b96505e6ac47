#include "diagram/components/CDConnection.h"

#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include <algorithm>

using namespace Common;
using platform::Archive;
using platform::ArchiveException;

namespace {

// The port a connection record names: a port read before must be complete, so that the
// records form a tree.
CDPortComponent* ReadPort(Archive& archive)
{
    bool shared = false;
    platform::Serializable* read = archive.ReadObject(&CDPortComponent::s_runtimeClass, &shared);
    if (shared && archive.IsBeingRead(read))
        throw ArchiveException(ArchiveException::Cause::BadIndex, "connection names a port still being read");
    return static_cast<CDPortComponent*>(read);
}

int FollowConnectionOf(const CDPortComponent* port)
{
    const CDSymbolComponent* owner = port != nullptr ? port->GetOwner() : nullptr;
    return owner != nullptr ? owner->GetFollowConnection() : 0;
}

} // namespace

const platform::RuntimeClass CDConnection::s_runtimeClass(
    "CDConnection", 0, false, nullptr, &platform::RuntimeClass::createInstance<CDConnection>);

bool CDConnection::QueryGuid(const Guid& id, void** facet)
{
    *facet = nullptr;
    if (id == IID_IEventRouter)
        return AnswerFacet<IEventRouter>(this, facet);
    if (id == IID_IQueryGuid)
        return AnswerFacet<IQueryGuid>(this, facet);
    if (id == IID_IEventQueue)
        return AnswerFacet<IEventQueue>(this, facet);
    return false;
}

void CDConnection::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteObject(m_source.Get());
        archive.WriteObject(m_target.Get());
        archive << qint32(0);
        return;
    }
    // Held at once, so a later failure of the record frees them with the connection.
    m_source = ReadPort(archive);
    m_target = ReadPort(archive);
    qint32 reserved = 0;
    archive >> reserved;
}

bool CDConnection::HasEnd(const CDPortComponent* port) const
{
    return port != nullptr && (m_source == port || m_target == port);
}

int CDConnection::FollowsFrom(const CDPortComponent* port) const
{
    if (port == nullptr)
        return 0;
    if (m_target == port)
        return GetSourceFollowConnection();
    if (m_source == port)
        return GetTargetFollowConnection();
    return 0;
}

int CDConnection::GetTargetFollowConnection() const
{
    return FollowConnectionOf(m_target.Get());
}

int CDConnection::GetSourceFollowConnection() const
{
    return FollowConnectionOf(m_source.Get());
}

bool CDConnection::IsCoincident() const
{
    return m_source && m_target && m_source->GetLocation() == m_target->GetLocation();
}

bool CDConnection::RouteEvent(IEvent* event)
{
    const SmartPtr<IEvent> held(event);
    const auto* connectionEvent = QueryFacet<IODConnectionEvent>(event);
    if (connectionEvent == nullptr)
        return false;
    const CDPortComponent* origin = connectionEvent->GetOriginPort();
    CDPortComponent* receiving = nullptr;
    if (m_source && origin == m_target)
        receiving = m_source.Get();
    else if (m_target && origin == m_source)
        receiving = m_target.Get();
    CDSymbolComponent* owner = receiving != nullptr ? receiving->GetOwner() : nullptr;
    return owner != nullptr && owner->OnConnectionEvent(event);
}

bool CDConnection::PostEvent(IEvent* event, quint32 priority)
{
    if (event == nullptr)
        return false;
    if (int(m_queue.size()) >= kMaxQueuedEvents)
        m_queue.pop_front();
    // Equal priorities keep their posting order.
    const auto before = std::find_if(
        m_queue.begin(), m_queue.end(), [priority](const CEventQueueEntry& entry) { return entry.priority > priority; });
    m_queue.insert(before, CEventQueueEntry { SmartPtr<IEvent>(event), priority });
    return true;
}

bool CDConnection::DispatchNext(IEventRouter* router)
{
    if (m_queue.empty())
        return false;
    // Off the queue before it is routed: the receiver may clear the queue meanwhile.
    const SmartPtr<IEvent> event = std::move(m_queue.front().event);
    m_queue.pop_front();
    if (router != nullptr)
        router->RouteEvent(event.Get());
    return true;
}

void CDConnection::ClearEvents()
{
    // Released after the queue is empty, in case a dying event reaches back here.
    std::deque<CEventQueueEntry> dropped;
    dropped.swap(m_queue);
}
