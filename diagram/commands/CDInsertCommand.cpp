#include "diagram/commands/CDInsertCommand.h"

#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include <algorithm>
#include <vector>

using commands::componentsOf;

CDInsertCommand::CDInsertCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_INSERT));
}

int CDInsertCommand::GetTypeId() const
{
    return CMDTYPE_INSERT;
}

bool CDInsertCommand::Execute()
{
    CDModel& drawing = commands::drawingOf(*this);
    const CDModel::Collection components = componentsOf(*this);
    if (GetIndices().empty() && m_insertAll != 0) {
        drawing.AppendChildren(&components);
    } else {
        for (CDComponent* component : components.Items()) {
            const int index = SavedIndex(component);
            if (drawing.IndexOfChild(component) != -1) {
                // In already, as a label its symbol brought back: never in twice; it
                // only takes its place again.
                if (m_insertAll != 0 && index >= 0)
                    MoveToIndex(drawing, component, index);
                continue;
            }
            if (index >= 0 && index < drawing.GetChildCount())
                drawing.InsertChild(component, index);
            else
                drawing.AppendChild(component);
        }
    }
    MakeUniqueNames();
    commands::notifyViews(*this);
    return true;
}

void CDInsertCommand::MoveToIndex(CDModel& drawing, CDComponent* component, int index)
{
    std::vector<CDComponent*> order;
    for (const SmartPtr<CDComponent>& child : drawing.GetChildren().Items()) {
        if (child.Get() != component)
            order.push_back(child.Get());
    }
    order.insert(order.begin() + std::min(index, int(order.size())), component);
    if (drawing.RearrangeChildren(order))
        drawing.RenumberChildren(0);
}

void CDInsertCommand::MakeUniqueNames()
{
    commands::giveUniqueNames(*this);
}

std::unique_ptr<CDCommand> CDInsertCommand::CreateInverse()
{
    auto inverse = std::make_unique<CDDeleteCommand>(GetModel());
    commands::addComponentsReversed(*this, *inverse);
    return inverse;
}

std::unique_ptr<CDCommand> CDInsertCommand::Clone() const
{
    auto clone = std::make_unique<CDInsertCommand>(GetModel());
    clone->AddComponents(GetOwnComponents());
    for (const auto& [component, index] : GetIndices())
        clone->SetIndex(component, index);
    return clone;
}
