#include "diagram/commands/CDMoveVertexCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

void VertexOffsetCommand::SetOffset(int dx, int dy)
{
    m_dx = dx;
    m_dy = dy;
}

bool VertexOffsetCommand::Execute()
{
    Apply(commands::drawingOf(*this), commands::componentsOf(*this));
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> VertexOffsetCommand::CreateInverse()
{
    std::unique_ptr<VertexOffsetCommand> inverse = MakeEmpty();
    inverse->SetIndex(m_index);
    inverse->SetOffset(-m_dx, -m_dy);
    commands::addComponentsReversed(*this, *inverse);
    return inverse;
}

std::unique_ptr<CDCommand> VertexOffsetCommand::Clone() const
{
    std::unique_ptr<VertexOffsetCommand> clone = MakeEmpty();
    clone->SetIndex(m_index);
    clone->SetOffset(m_dx, m_dy);
    clone->AddComponents(GetOwnComponents());
    return clone;
}

void VertexOffsetCommand::GetComponents(ComponentArray& out) const
{
    commands::appendWithConnected(*this, out);
}

CDMoveVertexCommand::CDMoveVertexCommand(Common::CMvcModel* model)
    : VertexOffsetCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_MOVE_VERTEX));
}

int CDMoveVertexCommand::GetTypeId() const
{
    return CMDTYPE_MOVE_VERTEX;
}

void CDMoveVertexCommand::Apply(CDModel& drawing, const CDModel::Collection& components) const
{
    drawing.MoveVertex(&components, GetIndex(), GetDx(), GetDy());
}

std::unique_ptr<VertexOffsetCommand> CDMoveVertexCommand::MakeEmpty() const
{
    return std::make_unique<CDMoveVertexCommand>(GetModel());
}

CDMoveCtrlHandlesCommand::CDMoveCtrlHandlesCommand(Common::CMvcModel* model)
    : VertexOffsetCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_MOVE_CTRL_HANDLES));
}

int CDMoveCtrlHandlesCommand::GetTypeId() const
{
    return CMDTYPE_MOVE_CTRL_HANDLES;
}

void CDMoveCtrlHandlesCommand::Apply(CDModel& drawing, const CDModel::Collection& components) const
{
    drawing.MoveCtrlHandles(&components, GetIndex(), GetDx(), GetDy());
}

std::unique_ptr<VertexOffsetCommand> CDMoveCtrlHandlesCommand::MakeEmpty() const
{
    return std::make_unique<CDMoveCtrlHandlesCommand>(GetModel());
}
