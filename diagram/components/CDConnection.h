#pragma once

#include "diagram/components/CDPortComponent.h"
#include "diagram/components/ConnectionInterfaces.h"

#include "diagram/core/CMvcController.h"
#include "diagram/core/SmartPtr.h"

#include "platform/Archive.h"

#include <deque>

namespace Common {

// One queued event with its priority; the entry holds a reference to the event.
struct CEventQueueEntry
{
    SmartPtr<IEvent> event;
    quint32 priority = 0;
};

} // namespace Common

// Joins a source port to a target port and queues the events posted along it (at most
// four; a fifth drops the head). Its router hands an event from one end to the owner of
// the other. Counted from 0; held by the symbols that list it, by update maps and by
// callers. Holds a reference to each port. UI thread only.
class CDConnection final : public Common::CRefCountImpl<Common::IEventRouter, Common::IEventQueue>,
                           public platform::Serializable
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static constexpr int kMaxQueuedEvents = 4;

    CDConnection() = default;
    ~CDConnection() override = default;
    CDConnection(const CDConnection&) = delete;
    CDConnection& operator=(const CDConnection&) = delete;

    bool QueryGuid(const Common::Guid& id, void** facet) override;
    // The source port, the target port and a reserved 0; no schema. Ports read back are
    // the ones the archive read before when the record names them again.
    void Serialize(platform::Archive& archive) override;

    [[nodiscard]] CDPortComponent* GetSource() const { return m_source.Get(); }
    [[nodiscard]] CDPortComponent* GetTarget() const { return m_target.Get(); }
    void SetSource(CDPortComponent* port) { m_source = port; }
    void SetTarget(CDPortComponent* port) { m_target = port; }
    [[nodiscard]] bool HasEnd(const CDPortComponent* port) const;
    // Whether the owner at the far end of `port` follows the connection; 0 when `port` is
    // neither end.
    [[nodiscard]] int FollowsFrom(const CDPortComponent* port) const;
    [[nodiscard]] int GetTargetFollowConnection() const;
    [[nodiscard]] int GetSourceFollowConnection() const;
    // Both ends set and at the same place on the drawing.
    [[nodiscard]] bool IsCoincident() const;

    // Hands a connection event from one end to the owner of the other; false when the
    // origin is neither end or the receiving end has no owner.
    bool RouteEvent(Common::IEvent* event) override;
    bool AddListener(Common::IEventListener*) override { return false; }
    bool RemoveListener(Common::IEventListener*) override { return false; }

    bool PostEvent(Common::IEvent* event, quint32 priority) override;
    bool DispatchNext(Common::IEventRouter* router) override;
    void ClearEvents() override;

private:
    SmartPtr<CDPortComponent> m_source;
    SmartPtr<CDPortComponent> m_target;
    std::deque<Common::CEventQueueEntry> m_queue;
};
