#include "diagram/commands/CDRotateCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"
#include "diagram/model/WorkList.h"

using commands::componentsOf;
using commands::drawingOf;

namespace {

constexpr int kCentreHandle = 8;

} // namespace

CDRotateCommand::CDRotateCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_ROTATE));
}

int CDRotateCommand::GetTypeId() const
{
    return CMDTYPE_ROTATE;
}

void CDRotateCommand::SetAspect(int x, int y)
{
    if (x > 0 && y > 0) {
        m_aspectX = x;
        m_aspectY = y;
    }
}

bool CDRotateCommand::Execute()
{
    const CDModel::Collection components = componentsOf(*this);
    m_oldCentres.clear();
    const CDModel::Collection turned = model::makeWorkList(&components, &CDComponent::GetRotateDependents);
    for (CDComponent* component : turned.Items())
        m_oldCentres[component] = component->GetHandlePointF(kCentreHandle);
    drawingOf(*this).RotateComponents(&components, m_angle, m_aspectX, m_aspectY);
    commands::notifyViews(*this);
    return true;
}

bool CDRotateCommand::Unexecute()
{
    CDConnectionMap connections;
    const CDModel::Collection listed = componentsOf(*this);
    // What the model turned along with them goes back too, so Undo gives back the drawing.
    const CDModel::Collection turned = model::makeWorkList(&listed, &CDComponent::GetRotateDependents);
    for (CDComponent* component : turned.Items()) {
        const auto saved = m_oldCentres.find(component);
        const QPointF centre = saved != m_oldCentres.end() ? saved->second : component->GetHandlePointF(kCentreHandle);
        component->Rotate(-m_angle, float(centre.x()), float(centre.y()), m_aspectX, m_aspectY);
        if (auto* symbol = dynamic_cast<CDSymbolComponent*>(component))
            symbol->UpdateConnectedLinks(&connections);
    }
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDRotateCommand::Clone() const
{
    auto clone = std::make_unique<CDRotateCommand>(GetModel());
    clone->m_angle = m_angle;
    clone->SetAspect(m_aspectX, m_aspectY);
    clone->AddComponents(GetOwnComponents());
    return clone;
}

void CDRotateCommand::GetComponents(ComponentArray& out) const
{
    commands::appendWithConnected(*this, out);
}
