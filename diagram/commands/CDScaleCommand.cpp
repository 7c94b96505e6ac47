#include "diagram/commands/CDScaleCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

#include <cmath>

using commands::componentsOf;

namespace {

// Only a factor with a finite inverse can be undone.
bool Invertible(float factor)
{
    return factor != 0.0f && std::isfinite(factor) && std::isfinite(1.0f / factor);
}

} // namespace

CDScaleCommand::CDScaleCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_SCALE));
}

int CDScaleCommand::GetTypeId() const
{
    return CMDTYPE_SCALE;
}

void CDScaleCommand::SetScale(float sx, float sy, int handle)
{
    m_sx = sx;
    m_sy = sy;
    m_handle = handle;
}

bool CDScaleCommand::Execute()
{
    if (!Invertible(m_sx) || !Invertible(m_sy))
        return false;
    const CDModel::Collection components = componentsOf(*this);
    commands::drawingOf(*this).ScaleComponents(&components, m_sx, m_sy, m_handle);
    commands::notifyViews(*this);
    return true;
}

int CDScaleCommand::MirroredHandle(int handle, float sx, float sy)
{
    // Handles run 0 to 7 clockwise from the top-left corner: a flip of both axes turns
    // them half way round, a flip of one axis reflects them across the other.
    if (handle < 0 || handle > 7)
        return handle;
    if (sx < 0 && sy < 0)
        return (handle + 4) % 8;
    if (sx < 0)
        return handle == 1 || handle == 5 ? handle : (10 - handle) % 8;
    if (sy < 0)
        return handle == 3 || handle == 7 ? handle : (14 - handle) % 8;
    return handle;
}

std::unique_ptr<CDCommand> CDScaleCommand::CreateInverse()
{
    auto inverse = std::make_unique<CDScaleCommand>(GetModel());
    inverse->SetScale(1.0f / m_sx, 1.0f / m_sy, MirroredHandle(m_handle, m_sx, m_sy));
    commands::addComponentsReversed(*this, *inverse);
    return inverse;
}

std::unique_ptr<CDCommand> CDScaleCommand::Clone() const
{
    auto clone = std::make_unique<CDScaleCommand>(GetModel());
    clone->SetScale(m_sx, m_sy, m_handle);
    clone->AddComponents(GetOwnComponents());
    return clone;
}

void CDScaleCommand::GetComponents(ComponentArray& out) const
{
    commands::appendWithConnected(*this, out);
}
