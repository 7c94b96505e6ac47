#pragma once

#include "diagram/core/EventInterfaces.h"
#include "diagram/core/SmartPtr.h"

#include <vector>

namespace Common {

// Hands events to registered listeners.
class IEventRouter : public virtual IRefCount, public virtual IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_IEventRouter;

    // Calls HandleEvent on every listener in order, also after one handled it; true when
    // at least one did. Null gives false.
    virtual bool RouteEvent(IEvent* event) = 0;
    // Appends with a reference; null gives false. A listener may be added twice.
    virtual bool AddListener(IEventListener* listener) = 0;
    // Removes and releases the first occurrence; false when it is not registered.
    virtual bool RemoveListener(IEventListener* listener) = 0;
};

// A stand-alone event router. Owned by its creator; its counting does nothing. It
// answers only IEventRouter. UI thread only.
class IEventRouterImpl : public CNoRefCountImpl<IEventRouter>
{
public:
    IEventRouterImpl() = default;
    ~IEventRouterImpl() override;
    IEventRouterImpl(const IEventRouterImpl&) = delete;
    IEventRouterImpl& operator=(const IEventRouterImpl&) = delete;

    bool QueryGuid(const Guid& id, void** facet) override;
    bool RouteEvent(IEvent* event) override;
    bool AddListener(IEventListener* listener) override;
    bool RemoveListener(IEventListener* listener) override;

private:
    std::vector<IEventListener*> m_listeners;
};

// The controller facet: a router that knows the model and the visual part it serves,
// neither of them owned. Owned by its creator. UI thread only.
template <class Model, class Visual> class CMvcController : public IEventRouterImpl
{
public:
    void SetModel(Model* model) { m_model = model; }
    [[nodiscard]] Model* GetModel() const { return m_model; }
    void SetVisual(Visual* visual) { m_visual = visual; }
    [[nodiscard]] Visual* GetVisual() const { return m_visual; }

private:
    Model* m_model = nullptr;
    Visual* m_visual = nullptr;
};

} // namespace Common
