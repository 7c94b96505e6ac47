#include "diagram/core/CDUpdateCommand.h"

#include "diagram/core/CommandTypes.h"

CDUpdateCommand::CDUpdateCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_UPDATE));
}

int CDUpdateCommand::GetTypeId() const
{
    return CMDTYPE_UPDATE;
}

std::unique_ptr<CDCommand> CDUpdateCommand::Clone() const
{
    auto clone = std::make_unique<CDUpdateCommand>(GetModel());
    ComponentArray components;
    GetComponents(components);
    clone->AddComponents(components);
    return clone;
}
