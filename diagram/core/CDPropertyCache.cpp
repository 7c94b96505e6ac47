#include "diagram/core/CDPropertyCache.h"

#include <memory>

CDPropertyCache::~CDPropertyCache()
{
    m_index.clear();
    for (CDProperty* value : m_values)
        value->Release();
}

CDPropertyCache& CDPropertyCache::Instance()
{
    static CDPropertyCache cache;
    return cache;
}

SmartPtr<CDProperty> CDPropertyCache::Get(const CDProperty& prototype)
{
    const size_t key = prototype.GetHashKey();
    if (m_sharing) {
        if (const auto bucket = m_index.find(key); bucket != m_index.end()) {
            for (CDProperty* value : bucket->second) {
                if (value->IsEqual(prototype))
                    return value;
            }
        }
    }
    std::unique_ptr<CDProperty> clone(prototype.Clone());
    // Room first, so that no failure leaves the index and the list out of step.
    if (m_values.size() == m_values.capacity())
        m_values.reserve(m_values.size() * 2 + 16);
    std::vector<CDProperty*>& bucket = m_index[key];
    bucket.push_back(clone.get());
    m_values.push_back(clone.get());
    clone->AddRef();
    return clone.release();
}

SmartPtr<CDProperty> CDPropertyCache::GetChanged(
    const CDProperty& current, const std::function<void(CDProperty&)>& change)
{
    std::unique_ptr<CDProperty> clone(current.Clone());
    change(*clone);
    return Get(*clone);
}
