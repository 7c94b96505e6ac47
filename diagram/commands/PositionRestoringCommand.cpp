#include "diagram/commands/PositionRestoringCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"

PositionRestoringCommand::PositionRestoringCommand(Common::CMvcModel* model)
    : CDCommand(model)
{ }

PositionRestoringCommand::~PositionRestoringCommand() = default;

void PositionRestoringCommand::AddComponent(Common::CMvcVisualComponent* component)
{
    CDCommand::AddComponent(component);
    auto* drawn = dynamic_cast<CDComponent*>(component);
    if (drawn != nullptr && !m_saved.contains(component))
        m_saved[component] = { SmartPtr<CDComponent>(drawn), drawn->SavePosition() };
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
    commands::notifyViews(*this);
    return true;
}
