#include "diagram/commands/CDMoveCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"
#include "diagram/core/SaturatingCast.h"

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
    MoveBy(drawing, components, m_dx, m_dy);
    commands::notifyViews(*this);
    return true;
}

void CDMoveCommand::MoveBy(CDModel& drawing, const CDModel::Collection& components, int dx, int dy)
{
    drawing.MoveComponents(&components, dx, dy);
}

std::unique_ptr<CDMoveCommand> CDMoveCommand::MakeSameKind() const
{
    return std::make_unique<CDMoveCommand>(GetModel());
}

std::unique_ptr<CDCommand> CDMoveCommand::CreateInverse()
{
    std::unique_ptr<CDMoveCommand> inverse = MakeSameKind();
    inverse->SetOffset(Common::SaturatingNarrow(-qint64(m_dx)), Common::SaturatingNarrow(-qint64(m_dy)));
    commands::addComponentsReversed(*this, *inverse);
    return inverse;
}

std::unique_ptr<CDCommand> CDMoveCommand::Clone() const
{
    std::unique_ptr<CDMoveCommand> clone = MakeSameKind();
    clone->SetOffset(m_dx, m_dy);
    clone->AddComponents(GetOwnComponents());
    return clone;
}

void CDMoveCommand::GetComponents(ComponentArray& out) const
{
    commands::appendWithConnected(*this, out);
}
