#include "diagram/commands/CDMoveCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

using commands::componentsOf;
using commands::drawingOf;

CDMoveCommand::CDMoveCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_MOVE));
}

int CDMoveCommand::GetTypeId() const
{
    return CMDTYPE_MOVE;
}

void CDMoveCommand::SetOffset(int dx, int dy)
{
    m_dx = dx;
    m_dy = dy;
}

bool CDMoveCommand::Execute()
{
    const CDModel::Collection components = componentsOf(*this);
    CDModel& drawing = drawingOf(*this);
    drawing.ClampMoveOffset(&components, &m_dx, &m_dy, nullptr);
    drawing.MoveComponents(&components, m_dx, m_dy);
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDMoveCommand::CreateInverse()
{
    auto inverse = std::make_unique<CDMoveCommand>(GetModel());
    inverse->SetOffset(-m_dx, -m_dy);
    commands::addComponentsReversed(*this, *inverse);
    return inverse;
}

std::unique_ptr<CDCommand> CDMoveCommand::Clone() const
{
    auto clone = std::make_unique<CDMoveCommand>(GetModel());
    clone->SetOffset(m_dx, m_dy);
    clone->AddComponents(GetOwnComponents());
    return clone;
}

void CDMoveCommand::GetComponents(ComponentArray& out) const
{
    commands::appendWithConnected(*this, out);
}
