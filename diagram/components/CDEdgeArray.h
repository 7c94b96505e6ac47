#pragma once

#include "diagram/components/GraphInterfaces.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/SmartPtr.h"

// Edges held with one reference per stored element: storing adds one, replacing or
// removing releases it, and the array's end releases them all. UI thread only.
class CDEdgeArray : public Common::CCArray_T<SmartPtr<IODEdge>>, public IODEdgeCollection
{
public:
    using CCArray_T::Add;
    int Add(IODEdge* edge) override { return CCArray_T::Add(SmartPtr<IODEdge>(edge)); }
    [[nodiscard]] bool Contains(IODEdge* edge) const override { return Find(SmartPtr<IODEdge>(edge)) >= 0; }
};
