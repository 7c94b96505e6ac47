#include "diagram/commands/CDSpacingCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

CDSpacingCommand::CDSpacingCommand(Common::CMvcModel* model)
    : PositionRestoringCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_SPACING));
}

int CDSpacingCommand::GetTypeId() const
{
    return CMDTYPE_SPACING;
}

void CDSpacingCommand::SetHorizontal(int mode, int gap)
{
    m_horizontalMode = mode;
    m_horizontalGap = gap;
}

void CDSpacingCommand::SetVertical(int mode, int gap)
{
    m_verticalMode = mode;
    m_verticalGap = gap;
}

bool CDSpacingCommand::Execute()
{
    CDModel& drawing = commands::drawingOf(*this);
    const CDModel::Collection components = commands::componentsOf(*this);
    if (m_horizontalMode == WithGap)
        drawing.SpaceHorizontally(&components, m_horizontalGap);
    else if (m_horizontalMode == Evenly)
        drawing.DistributeHorizontally(&components);
    if (m_verticalMode == WithGap)
        drawing.SpaceVertically(&components, m_verticalGap);
    else if (m_verticalMode == Evenly)
        drawing.DistributeVertically(&components);
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDSpacingCommand::Clone() const
{
    auto clone = std::make_unique<CDSpacingCommand>(GetModel());
    clone->SetHorizontal(m_horizontalMode, m_horizontalGap);
    clone->SetVertical(m_verticalMode, m_verticalGap);
    clone->AddComponents(GetOwnComponents());
    return clone;
}
