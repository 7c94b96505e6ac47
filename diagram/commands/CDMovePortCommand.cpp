#include "diagram/commands/CDMovePortCommand.h"

#include "diagram/core/CommandTypes.h"

CDMovePortCommand::CDMovePortCommand(Common::CMvcModel* model)
    : CDMoveCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_MOVE_PORT));
}

int CDMovePortCommand::GetTypeId() const
{
    return CMDTYPE_MOVE_PORT;
}

void CDMovePortCommand::GetComponents(ComponentArray& out) const
{
    CDCommand::GetComponents(out);
}

void CDMovePortCommand::MoveBy(CDModel& drawing, const CDModel::Collection& ports, int dx, int dy)
{
    drawing.MovePorts(&ports, dx, dy);
}

std::unique_ptr<CDMoveCommand> CDMovePortCommand::MakeSameKind() const
{
    return std::make_unique<CDMovePortCommand>(GetModel());
}
