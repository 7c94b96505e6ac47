#include "diagram/commands/CDThemeColorsCmd.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"
#include "diagram/core/ThemeColors.h"

namespace {

bool IsThemeRow(int index)
{
    return index >= 0 && index < Common::kThemeCount;
}

} // namespace

CDThemeColorsCmd::CDThemeColorsCmd(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_THEME_COLORS));
}

int CDThemeColorsCmd::GetTypeId() const
{
    return CMDTYPE_THEME_COLORS;
}

bool CDThemeColorsCmd::Execute()
{
    CDModel& drawing = commands::drawingOf(*this);
    if (m_oldIndex < 0)
        m_oldIndex = drawing.GetThemeIndex();
    if (IsThemeRow(m_newIndex))
        drawing.SetThemeIndex(m_newIndex);
    commands::notifyViews(*this);
    return true;
}

bool CDThemeColorsCmd::Unexecute()
{
    if (IsThemeRow(m_oldIndex))
        commands::drawingOf(*this).SetThemeIndex(m_oldIndex);
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDThemeColorsCmd::Clone() const
{
    auto clone = std::make_unique<CDThemeColorsCmd>(GetModel());
    clone->m_newIndex = m_newIndex;
    return clone;
}
