#pragma once

#include "diagram/core/CDProperty.h"
#include "diagram/core/SmartPtr.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

// The process-wide store through which equal property values are shared: asking for a
// value gives the first cached value equal to it, in the order values were added, or a
// cached clone of it. The cache holds one reference per value. Cached values are never
// changed; GetChanged makes a changed copy instead. UI thread only.
class CDPropertyCache
{
public:
    explicit CDPropertyCache(bool sharing = true)
        : m_sharing(sharing)
    { }
    ~CDPropertyCache();
    CDPropertyCache(const CDPropertyCache&) = delete;
    CDPropertyCache& operator=(const CDPropertyCache&) = delete;

    // The program's cache, sharing on.
    [[nodiscard]] static CDPropertyCache& Instance();

    // A value equal to `prototype`; with sharing off always a new cached clone.
    [[nodiscard]] SmartPtr<CDProperty> Get(const CDProperty& prototype);
    // Clones `current`, lets `change` change the clone and interns it; `current` stays as it is.
    [[nodiscard]] SmartPtr<CDProperty> GetChanged(
        const CDProperty& current, const std::function<void(CDProperty&)>& change);

    void SetSharing(bool sharing) { m_sharing = sharing; }
    [[nodiscard]] bool IsSharing() const { return m_sharing; }
    [[nodiscard]] size_t GetCount() const { return m_values.size(); }

private:
    bool m_sharing;
    std::vector<CDProperty*> m_values; // in the order they were added
    // Values by hash key, each bucket in the order added, so the first equal one in a
    // bucket is the first equal one of the whole cache.
    std::unordered_map<size_t, std::vector<CDProperty*>> m_index;
};
