#include "diagram/commands/CDMoveVertexCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDTransform.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

void VertexOffsetCommand::SetOffset(int dx, int dy)
{
    m_dx = dx;
    m_dy = dy;
}

namespace {

bool SamePlace(const CDComponentPosition& a, const CDComponentPosition& b)
{
    const CDTransform* ta = a.GetTransform();
    const CDTransform* tb = b.GetTransform();
    const bool sameTransform = ta == nullptr || tb == nullptr ? ta == tb : *ta == *tb;
    return sameTransform && a.GetVertices() == b.GetVertices() && a.GetCtrlPoints() == b.GetCtrlPoints();
}

} // namespace

VertexOffsetCommand::~VertexOffsetCommand() = default;

bool VertexOffsetCommand::Execute()
{
    const CDModel::Collection components = commands::componentsOf(*this);
    m_before.clear();
    for (CDComponent* component : components.Items())
        m_before.push_back({ SmartPtr<CDComponent>(component), component->SavePosition() });
    Apply(commands::drawingOf(*this), components);
    commands::notifyViews(*this);
    return true;
}

bool VertexOffsetCommand::Unexecute()
{
    // The opposite drag first, so that what follows a drag (ends on their ports, labels,
    // joined links) follows back.
    const std::unique_ptr<CDCommand> inverse = CreateInverse();
    auto& opposite = static_cast<VertexOffsetCommand&>(*inverse);
    opposite.Apply(commands::drawingOf(opposite), commands::componentsOf(opposite));
    for (const Before& before : m_before) {
        if (SamePlace(*before.component->SavePosition(), *before.position))
            continue;
        before.component->RestorePosition(before.position.get());
        before.component->UpdateRegion();
    }
    commands::notifyViews(opposite);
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
