#include "diagram/commands/CDOrderCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CommandTypes.h"

#include <algorithm>
#include <climits>
#include <vector>

using commands::componentsOf;
using commands::drawingOf;

CDOrderCommand::CDOrderCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_ORDER));
}

int CDOrderCommand::GetTypeId() const
{
    return CMDTYPE_ORDER;
}

bool CDOrderCommand::Execute()
{
    const CDModel::Collection components = componentsOf(*this);
    ClearIndices();
    // A symbol that changes place takes its labels along: they come back with it.
    CDModel::Collection moving = components;
    for (CDComponent* component : components.Items()) {
        if (const auto* symbol = dynamic_cast<const CDSymbolComponent*>(component)) {
            for (const SmartPtr<CDLabelComponent>& label : symbol->GetLabels().Items())
                if (moving.Find(label.Get()) < 0)
                    moving.Add(label.Get());
        }
    }
    SaveIndices(moving);
    drawingOf(*this).ChangeOrder(&components, m_action);
    commands::notifyViews(*this);
    return true;
}

bool CDOrderCommand::Unexecute()
{
    CDModel& drawing = drawingOf(*this);
    // All of them leave first and come back in ascending order of their old indices: put
    // back one by one, a component could land before another that still stands too far
    // forward, and the stacking would not be what it was.
    std::vector<CDComponent*> returning;
    int lowest = INT_MAX;
    for (const auto& [component, saved] : GetIndices()) {
        if (saved < 0 || drawing.IndexOfChild(component) < 0)
            continue;
        returning.push_back(component);
        lowest = std::min({ lowest, saved, component->GetZIndex() });
    }
    std::stable_sort(returning.begin(), returning.end(),
        [this](CDComponent* a, CDComponent* b) { return SavedIndex(a) < SavedIndex(b); });
    std::vector<CDComponent*> order;
    for (const SmartPtr<CDComponent>& child : drawing.GetChildren().Items()) {
        if (std::find(returning.begin(), returning.end(), child.Get()) == returning.end())
            order.push_back(child.Get());
    }
    for (CDComponent* component : returning)
        order.insert(order.begin() + std::min(SavedIndex(component), int(order.size())), component);
    if (!returning.empty() && drawing.RearrangeChildren(order))
        drawing.RenumberChildren(lowest);
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDOrderCommand::Clone() const
{
    auto clone = std::make_unique<CDOrderCommand>(GetModel());
    clone->m_action = m_action;
    clone->AddComponents(GetOwnComponents());
    for (const auto& [component, index] : GetIndices())
        clone->SetIndex(component, index);
    return clone;
}
