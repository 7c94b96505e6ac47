#include "diagram/commands/CDCanvasCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDRgn.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

CDCanvasCommand::CDCanvasCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_CANVAS);
    SetDescription(CommandCaptionId(CMDTYPE_CANVAS));
    const CDModel& drawing = commands::drawingOf(*this);
    m_newOrigin = m_oldOrigin = drawing.GetOrigin();
    m_newSize = m_oldSize = drawing.GetSize();
}

int CDCanvasCommand::GetTypeId() const
{
    return CMDTYPE_CANVAS;
}

void CDCanvasCommand::SetNewCanvas(QPoint origin, QSize size)
{
    m_newOrigin = origin;
    m_newSize = size;
}

bool CDCanvasCommand::Execute()
{
    m_background = commands::drawingOf(*this).GetBackground();
    m_backgroundPosition = m_background ? m_background->SavePosition() : nullptr;
    ApplyCanvas(m_newOrigin, m_newSize, m_scaleBackground != 0);
    commands::notifyViews(*this);
    return true;
}

bool CDCanvasCommand::Unexecute()
{
    CDModel& drawing = commands::drawingOf(*this);
    ApplyCanvas(m_oldOrigin, m_oldSize, false);
    if (m_background && m_background.Get() == drawing.GetBackground() && m_backgroundPosition) {
        m_background->RestorePosition(m_backgroundPosition.get());
        CDRgn region;
        m_background->RecalcRegion(&region, false);
    }
    commands::notifyViews(*this);
    return true;
}

void CDCanvasCommand::ApplyCanvas(QPoint origin, QSize size, bool scaleBackground)
{
    CDModel& drawing = commands::drawingOf(*this);
    drawing.MoveCanvas(origin);
    drawing.ResizeCanvas(size, scaleBackground);
}

std::unique_ptr<CDCommand> CDCanvasCommand::Clone() const
{
    auto clone = std::make_unique<CDCanvasCommand>(GetModel());
    clone->m_newOrigin = m_newOrigin;
    clone->m_newSize = m_newSize;
    clone->m_oldOrigin = m_oldOrigin;
    clone->m_oldSize = m_oldSize;
    return clone;
}
