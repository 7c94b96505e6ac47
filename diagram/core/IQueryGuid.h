#pragma once

#include "diagram/core/InterfaceIds.h"

#include <QtGlobal>

namespace Common {

// The reference-count facet. AddRef and Release return the new count; the release that
// brings it to 0 destroys the object, which must not be touched afterwards. Owner-managed
// objects answer 1 from both and are deleted by their owner. Every interface reaches it
// as a virtual base, so an object has exactly one count whichever facet is used.
class IRefCount
{
public:
    static constexpr const Guid& Iid = IID_IRefCount;

    virtual int AddRef() = 0;
    virtual int Release() = 0;

protected:
    virtual ~IRefCount() = default;
};

// The root interface: asks an object for the facet that implements an interface id.
// QueryGuid sets `facet` to that facet (to be cast to the interface asked for) and returns
// true, or sets it to null and returns false. It adds no reference: a caller that keeps
// the facet calls AddRef on it.
class IQueryGuid
{
public:
    static constexpr const Guid& Iid = IID_IQueryGuid;

    virtual bool QueryGuid(const Guid& id, void** facet) = 0;

protected:
    virtual ~IQueryGuid() = default;
};

// Stores `self` as interface I in a QueryGuid answer. The cast picks the facet, so the
// caller's cast back from void* gives a valid I*.
template <class I, class T> bool AnswerFacet(T* self, void** facet)
{
    *facet = static_cast<I*>(self);
    return true;
}

// The pair every class answers last, once its own ids did not match: the root and the
// count facet.
template <class T> bool AnswerRootAndCount(T* self, const Guid& id, void** facet)
{
    if (id == IID_IQueryGuid)
        return AnswerFacet<IQueryGuid>(self, facet);
    if (id == IID_IRefCount)
        return AnswerFacet<IRefCount>(self, facet);
    return false;
}

// The facet of `object` for interface I, or null when the object is null or lacks it.
// Adds no reference.
template <class I, class T> I* QueryFacet(T* object)
{
    if (object == nullptr)
        return nullptr;
    void* facet = nullptr;
    if (!object->QueryGuid(I::Iid, &facet))
        return nullptr;
    return static_cast<I*>(facet);
}

// Joins interfaces with one reference count that starts at 0; the last Release deletes
// the object. UI thread only: the count is a plain integer.
template <class... Interfaces> class CRefCountImpl : public Interfaces..., public virtual IRefCount
{
public:
    ~CRefCountImpl() override = default;

    int AddRef() override { return ++m_refCount; }

    int Release() override
    {
        Q_ASSERT(m_refCount > 0);
        const int count = --m_refCount;
        if (count == 0)
            delete this;
        return count;
    }

protected:
    CRefCountImpl() = default;
    // A copy is a new object: nobody holds it yet.
    CRefCountImpl(const CRefCountImpl&) { }
    CRefCountImpl& operator=(const CRefCountImpl&) { return *this; }

private:
    int m_refCount = 0;
};

// Joins interfaces with a count facet that does not count: for objects whose owner
// deletes them (models, routers, visual components, commands).
template <class... Interfaces> class CNoRefCountImpl : public Interfaces..., public virtual IRefCount
{
public:
    ~CNoRefCountImpl() override = default;

    int AddRef() override { return 1; }
    int Release() override { return 1; }
};

} // namespace Common
