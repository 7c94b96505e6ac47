#include "diagram/commands/CDInsertVertexCommand.h"

#include "diagram/commands/CDDeleteVertexCommand.h"
#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

CDInsertVertexCommand::CDInsertVertexCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_INSERT_VERTEX));
}

int CDInsertVertexCommand::GetTypeId() const
{
    return CMDTYPE_INSERT_VERTEX;
}

void CDInsertVertexCommand::SetVertex(int index, QPoint point)
{
    m_index = index;
    m_point = point;
}

bool CDInsertVertexCommand::Execute()
{
    const CDModel::Collection components = commands::componentsOf(*this);
    commands::drawingOf(*this).InsertVertex(&components, m_index, m_point);
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDInsertVertexCommand::CreateInverse()
{
    auto inverse = std::make_unique<CDDeleteVertexCommand>(GetModel());
    inverse->SetIndex(m_index);
    commands::addComponentsReversed(*this, *inverse);
    return inverse;
}

std::unique_ptr<CDCommand> CDInsertVertexCommand::Clone() const
{
    auto clone = std::make_unique<CDInsertVertexCommand>(GetModel());
    clone->SetVertex(m_index, m_point);
    clone->AddComponents(GetOwnComponents());
    return clone;
}
