#pragma once

#include "diagram/core/IQueryGuid.h"

inline constexpr Common::Guid IID_IPropertyNotifySink = Common::MakeGuid("{9BFBBC02-EFF1-101A-84ED-00AA00341D07}");

// What the drawing model tells about changes of its own values (the edit mode among
// them). The model keeps one reference to each sink its components offer. UI thread only.
class IPropertyNotifySink : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = IID_IPropertyNotifySink;
    static constexpr long S_OK = 0;

    // The model's value `id` changed; answers S_OK.
    virtual long OnChanged(int id) = 0;
    // Answers S_OK: any edit may go ahead.
    virtual long OnRequestEdit(int id) = 0;
};

// Adds the sink facet to a component class: a change the model reports reaches the
// component's OnPropertyIdChanged; the drawing and bounds facets answer the sink too.
template <class Base> class CDPropertyNotifySink : public Base, public IPropertyNotifySink
{
public:
    int AddRef() override { return Base::AddRef(); }
    int Release() override { return Base::Release(); }
    bool QueryGuid(const Common::Guid& id, void** facet) override
    {
        if (id == IID_IPropertyNotifySink)
            return Common::AnswerFacet<IPropertyNotifySink>(this, facet);
        return Base::QueryGuid(id, facet);
    }
    long OnChanged(int id) override
    {
        this->OnPropertyIdChanged(id);
        return S_OK;
    }
    long OnRequestEdit(int) override { return S_OK; }

protected:
    CDPropertyNotifySink() = default;
    CDPropertyNotifySink(const CDPropertyNotifySink& source)
        : Base(source)
        , IPropertyNotifySink(source)
    { }
};
