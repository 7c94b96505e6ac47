#include "diagram/model/WorkList.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/GraphInterfaces.h"

namespace model {

ComponentList makeWorkList(const ComponentList* components, DependentsOf dependents)
{
    ComponentList work;
    if (components == nullptr)
        return work;
    for (CDComponent* component : components->Items())
        work.Add(component);
    for (CDComponent* component : components->Items())
        (component->*dependents)(&work);
    return work;
}

ComponentList withoutLinks(const ComponentList& components)
{
    ComponentList kept;
    for (CDComponent* component : components.Items()) {
        if (Common::QueryFacet<IODEdge>(component) == nullptr)
            kept.Add(component);
    }
    return kept;
}

void replaceConnectedLinks(const ComponentList& components)
{
    std::vector<SmartPtr<CDComponent>> symbols;
    CDConnectionMap map;
    for (CDComponent* component : components.Items()) {
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(component)) {
            symbols.emplace_back(symbol);
            map.AddSymbolConnections(symbol);
        }
    }
    for (const SmartPtr<CDComponent>& symbol : symbols)
        static_cast<CDSymbolComponent*>(symbol.Get())->UpdateConnectedLinks(&map);
}

PlaceRecord::PlaceRecord(const ComponentList& work)
    : m_work(work)
{
    // A symbol answers its children's previous places, so its parts keep theirs too.
    std::vector<CDComponent*> pending;
    for (CDComponent* component : work.Items())
        pending.push_back(component);
    while (!pending.empty()) {
        CDComponent* component = pending.back();
        pending.pop_back();
        m_places.push_back({ SmartPtr<CDComponent>(component), component->GetBounds(), component->GetTextBounds() });
        for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
            pending.push_back(child.Get());
    }
}

void PlaceRecord::Finish() const
{
    replaceConnectedLinks(m_work);
    for (const Place& place : m_places)
        place.component->SetPreviousBounds(place.bounds, place.drawn);
}

} // namespace model
