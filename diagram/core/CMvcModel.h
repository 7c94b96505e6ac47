#pragma once

#include "diagram/core/IQueryGuid.h"
#include "diagram/core/SmartPtr.h"

#include <vector>

namespace Common {

class ISubject;

// A message handed to observers with a change: commands are messages, and observers
// read the type id to decide what to redraw.
class IMessage : public virtual IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_IMessage;

    [[nodiscard]] virtual int GetTypeId() const = 0;
};

// Told of a model's changes. A model holds a reference to each registered observer.
class IObserver : public virtual IRefCount
{
public:
    static constexpr const Guid& Iid = IID_IObserver;

    virtual void OnUpdate(ISubject* model, IMessage* hint) = 0;
};

// An observable model.
class ISubject : public virtual IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_ISubject;

    // Appends the observer with a reference; null is ignored.
    virtual void AddObserver(IObserver* observer) = 0;
    // Removes every occurrence, releasing one reference for each.
    virtual void RemoveObserver(IObserver* observer) = 0;
    // Calls OnUpdate on every observer in order, except `source`.
    virtual void NotifyObservers(IObserver* source, IMessage* hint) = 0;
};

// The base of the drawing models: an observer list. Owned by its creator, which deletes
// it; its count facet does not count. UI thread only.
class CMvcModel : public CNoRefCountImpl<ISubject>
{
public:
    CMvcModel() = default;
    ~CMvcModel() override;
    CMvcModel(const CMvcModel&) = delete;
    CMvcModel& operator=(const CMvcModel&) = delete;

    bool QueryGuid(const Guid& id, void** facet) override;
    void AddObserver(IObserver* observer) override;
    void RemoveObserver(IObserver* observer) override;
    void NotifyObservers(IObserver* source, IMessage* hint) override;

    [[nodiscard]] virtual bool IsTransactional() const { return false; }
    virtual void Reset() { }

private:
    std::vector<SmartPtr<IObserver>> m_observers;
};

} // namespace Common
