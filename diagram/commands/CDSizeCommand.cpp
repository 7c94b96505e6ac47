#include "diagram/commands/CDSizeCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

CDSizeCommand::CDSizeCommand(Common::CMvcModel* model)
    : PositionRestoringCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_SIZE));
}

int CDSizeCommand::GetTypeId() const
{
    return CMDTYPE_SIZE;
}

void CDSizeCommand::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

bool CDSizeCommand::Execute()
{
    CDModel& drawing = commands::drawingOf(*this);
    const CDModel::Collection components = commands::componentsOf(*this);
    if (m_width != -1 && m_height != -1)
        drawing.MakeSameSize(&components, QSize(m_width, m_height), m_passOn);
    else if (m_width != -1)
        drawing.MakeSameWidth(&components, m_width, m_passOn);
    else if (m_height != -1)
        drawing.MakeSameHeight(&components, m_height, m_passOn);
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDSizeCommand::Clone() const
{
    auto clone = std::make_unique<CDSizeCommand>(GetModel());
    clone->SetSize(m_width, m_height);
    clone->AddComponents(GetOwnComponents());
    return clone;
}
