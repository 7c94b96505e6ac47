#pragma once

#include "diagram/shapes/IODLinkShape.h"
#include "diagram/shapes/LinkShapeEnds.h"

#include "diagram/components/CDComponent.h"

// A line-like shape `Base` (a CD1DShapeComponent kind) that serves a link as its
// geometry: the IODLinkShape facet with the ends kept on the link's ports, `spacing`
// units outside a perimeter port's owner. Reference-counted as its base; UI thread only.
template <class Base> class LinkShape : public Base, public IODLinkShape
{
public:
    int AddRef() override { return Base::AddRef(); }
    int Release() override { return Base::Release(); }
    bool QueryGuid(const Common::Guid& id, void** facet) override
    {
        if (id == IID_IODLinkShape)
            return Common::AnswerFacet<IODLinkShape>(this, facet);
        return Base::QueryGuid(id, facet);
    }
    // A shape of the same class with the same values, so a copied link keeps its facet.
    [[nodiscard]] CDComponent* Clone() const override
    {
        auto* copy = dynamic_cast<CDComponent*>(this->runtimeClass()->create());
        copy->CopyFrom(*this);
        return copy;
    }

    [[nodiscard]] CDComponent* GetComponent() override { return this; }
    [[nodiscard]] QPoint GetSourcePoint() const override { return GetLinkSourcePoint(*this); }
    [[nodiscard]] QPoint GetTargetPoint() const override { return GetLinkTargetPoint(*this); }
    bool UpdateEndpoints(CDPortComponent* source, CDPortComponent* target) override
    {
        return UpdateLinkEnds(*this, source, target, GetEndSpacing());
    }
    bool UpdateNeighbourVertex(int index, CDPortComponent* source, CDPortComponent* target) override
    {
        return ClipLinkEndNear(*this, index, source, target, GetEndSpacing());
    }
    bool UpdateControlPoint(int, CDPortComponent*, CDPortComponent*) override { return false; }

protected:
    // The gap between a perimeter port's owner and the line's end.
    [[nodiscard]] virtual int GetEndSpacing() const { return GetLinkSpacing(*this); }
};
