#include "diagram/commands/PositionRestoringCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/model/WorkList.h"

PositionRestoringCommand::PositionRestoringCommand(Common::CMvcModel* model)
    : CDCommand(model)
{ }

PositionRestoringCommand::~PositionRestoringCommand() = default;

void PositionRestoringCommand::AddComponent(Common::CMvcVisualComponent* component)
{
    CDCommand::AddComponent(component);
    auto* drawn = dynamic_cast<CDComponent*>(component);
    if (drawn == nullptr || m_saved.contains(component))
        return;
    m_saved[component] = { SmartPtr<CDComponent>(drawn), drawn->SavePosition() };
    CDModel::Collection dependents;
    drawn->GetMoveDependents(&dependents);
    for (CDComponent* dependent : dependents.Items()) {
        if (!m_dependents.contains(dependent))
            m_dependents[dependent] = { SmartPtr<CDComponent>(dependent), dependent->SavePosition() };
    }
}

void PositionRestoringCommand::RemoveComponent(Common::CMvcVisualComponent* component)
{
    m_saved.erase(component);
    CDCommand::RemoveComponent(component);
}

bool PositionRestoringCommand::Unexecute()
{
    const CDModel::Collection listed = commands::componentsOf(*this);
    for (CDComponent* component : listed.Items()) {
        const auto saved = m_saved.find(component);
        if (saved == m_saved.end())
            continue;
        component->RestorePosition(saved->second.position.get());
        CDRgn region;
        component->RecalcRegion(&region, false);
    }
    for (const auto& [dependent, saved] : m_dependents) {
        if (m_saved.contains(dependent))
            continue;
        saved.component->RestorePosition(saved.position.get());
        CDRgn region;
        saved.component->RecalcRegion(&region, false);
    }
    // Links among the components were not moved by the command; they follow their ends.
    const CDModel::Collection restored = model::withoutLinks(listed);
    for (CDComponent* component : restored.Items()) {
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(component))
            symbol->SendConnectionEventAll(IODConnectionEvent::Moved, 1);
    }
    model::replaceConnectedLinks(restored);
    commands::notifyViews(*this);
    return true;
}
