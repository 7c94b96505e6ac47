#pragma once

#include "diagram/core/CCArray_T.h"
#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

#include <vector>

class CDComponent;

namespace model {

using ComponentList = Common::CCArray_T<CDComponent*>;
using DependentsOf = int (CDComponent::*)(ComponentList*) const;

// The components of an operation, then what each of them adds through `dependents`
// (those that follow it when it moves, rotates or scales). A null list gives none.
[[nodiscard]] ComponentList makeWorkList(const ComponentList* components, DependentsOf dependents);

// The components that are not links (edges of the drawing's graph), in order.
[[nodiscard]] ComponentList withoutLinks(const ComponentList& components);

// Re-places the links of the symbols among the components with one connection map, so
// that a connection between two of them, which moved together, is left as it is.
void replaceConnectedLinks(const ComponentList& components);

// Where the components of a work list were before an operation changed them. Finish
// re-places the links of the symbols among them and then gives each its recorded place
// as its previous one, so that the views repaint what it left. Holds a reference to each
// component. UI thread only.
class PlaceRecord
{
public:
    explicit PlaceRecord(const ComponentList& work);
    void Finish() const;

private:
    struct Place
    {
        SmartPtr<CDComponent> component;
        Common::Rect bounds;
        Common::Rect drawn;
    };

    ComponentList m_work;
    std::vector<Place> m_places;
};

} // namespace model
