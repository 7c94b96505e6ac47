#include "diagram/core/CMvcController.h"

#include <algorithm>

namespace Common {

IEventRouterImpl::~IEventRouterImpl()
{
    while (!m_listeners.empty()) {
        IEventListener* last = m_listeners.back();
        m_listeners.pop_back();
        last->Release();
    }
}

bool IEventRouterImpl::QueryGuid(const Guid& id, void** facet)
{
    *facet = nullptr;
    if (id == IID_IEventRouter)
        return AnswerFacet<IEventRouter>(this, facet);
    return false;
}

bool IEventRouterImpl::RouteEvent(IEvent* event)
{
    if (event == nullptr)
        return false;
    // A handler may add or remove listeners; each one of the snapshot stays alive until
    // it has seen the event.
    std::vector<SmartPtr<IEventListener>> snapshot(m_listeners.begin(), m_listeners.end());
    bool handled = false;
    for (const auto& listener : snapshot) {
        if (listener->HandleEvent(event))
            handled = true;
    }
    return handled;
}

bool IEventRouterImpl::AddListener(IEventListener* listener)
{
    if (listener == nullptr)
        return false;
    listener->AddRef();
    m_listeners.push_back(listener);
    return true;
}

bool IEventRouterImpl::RemoveListener(IEventListener* listener)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end())
        return false;
    m_listeners.erase(it);
    listener->Release();
    return true;
}

} // namespace Common
