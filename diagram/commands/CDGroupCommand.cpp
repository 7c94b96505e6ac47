#include "diagram/commands/CDGroupCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDGroupComponent.h"

#include "diagram/core/CommandTypes.h"

CDGroupCommand::CDGroupCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_GROUP));
}

CDGroupCommand::~CDGroupCommand() = default;

int CDGroupCommand::GetTypeId() const
{
    return CMDTYPE_GROUP;
}

void CDGroupCommand::SetGroup(CDComponent* group)
{
    m_group = group;
}

bool CDGroupCommand::Execute()
{
    if (m_group) {
        m_group->RemoveAllChildren();
    } else {
        m_group = new CDGroupComponent();
        m_group->SetCanContain(true);
    }
    const CDModel::Collection components = commands::componentsOf(*this);
    SaveIndices(components);
    commands::drawingOf(*this).GroupComponents(&components, m_group.Get(), -1);
    if (m_group->GetChildCount() > 0)
        commands::notifyViews(*this);
    return true;
}

bool CDGroupCommand::Unexecute()
{
    if (m_group && m_group->GetChildCount() > 0) {
        commands::drawingOf(*this).UngroupComponent(m_group.Get(), &GetIndices());
        commands::notifyViews(*this);
    }
    return true;
}

std::unique_ptr<CDCommand> CDGroupCommand::Clone() const
{
    auto clone = std::make_unique<CDGroupCommand>(GetModel());
    clone->AddComponents(GetOwnComponents());
    for (const auto& [component, index] : GetIndices())
        clone->SetIndex(component, index);
    return clone;
}
