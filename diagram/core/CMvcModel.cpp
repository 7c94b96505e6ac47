#include "diagram/core/CMvcModel.h"

#include <algorithm>

namespace Common {

CMvcModel::~CMvcModel() = default;

bool CMvcModel::QueryGuid(const Guid& id, void** facet)
{
    *facet = nullptr;
    if (id == IID_ISubject)
        return AnswerFacet<ISubject>(this, facet);
    return AnswerRootAndCount(this, id, facet);
}

void CMvcModel::AddObserver(IObserver* observer)
{
    if (observer != nullptr)
        m_observers.emplace_back(observer);
}

void CMvcModel::RemoveObserver(IObserver* observer)
{
    // Taken out first and released afterwards: a release may destroy an observer that
    // removes itself from this list in its destructor.
    std::vector<SmartPtr<IObserver>> removed;
    auto kept = std::stable_partition(m_observers.begin(), m_observers.end(),
        [observer](const SmartPtr<IObserver>& o) { return o.Get() != observer; });
    std::move(kept, m_observers.end(), std::back_inserter(removed));
    m_observers.erase(kept, m_observers.end());
}

void CMvcModel::NotifyObservers(IObserver* source, IMessage* hint)
{
    // Observers may register or unregister from OnUpdate; the snapshot keeps each one
    // alive until it has been told.
    const std::vector<SmartPtr<IObserver>> snapshot = m_observers;
    for (const auto& observer : snapshot) {
        if (observer.Get() != source)
            observer->OnUpdate(this, hint);
    }
}

} // namespace Common
