#include "diagram/commands/CDNameCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

using commands::componentsOf;

CDNameCommand::CDNameCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_NAME));
}

int CDNameCommand::GetTypeId() const
{
    return CMDTYPE_NAME;
}

bool CDNameCommand::Execute()
{
    m_oldNames.clear();
    const CDModel::Collection listed = componentsOf(*this);
    for (CDComponent* component : listed.Items()) {
        m_oldNames[component] = component->GetName();
        component->SetName(m_newName);
    }
    commands::notifyViews(*this);
    return true;
}

bool CDNameCommand::Unexecute()
{
    const CDModel::Collection components = componentsOf(*this);
    for (int i = components.GetSize() - 1; i >= 0; --i) {
        if (const auto it = m_oldNames.find(components[i]); it != m_oldNames.end())
            components[i]->SetName(it->second);
    }
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDNameCommand::Clone() const
{
    auto clone = std::make_unique<CDNameCommand>(GetModel());
    clone->m_newName = m_newName;
    clone->AddComponents(GetOwnComponents());
    clone->m_oldNames = m_oldNames;
    return clone;
}
