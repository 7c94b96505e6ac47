#include "diagram/commands/CDDeleteCommand.h"

#include "diagram/commands/CDInsertCommand.h"
#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include <algorithm>
#include <climits>
#include <vector>

using commands::componentsOf;

CDDeleteCommand::CDDeleteCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_DELETE));
}

int CDDeleteCommand::GetTypeId() const
{
    return CMDTYPE_DELETE;
}

bool CDDeleteCommand::Execute()
{
    CDModel& drawing = commands::drawingOf(*this);
    const CDModel::Collection components = componentsOf(*this);
    ClearIndices();
    SaveIndices(components);
    for (CDComponent* component : components.Items()) {
        const int index = drawing.IndexOfChild(component);
        if (index != -1)
            drawing.RemoveChild(index);
    }
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDDeleteCommand::CreateInverse()
{
    auto inverse = std::make_unique<CDInsertCommand>(GetModel());
    // Listed last to first, then stably by old index, those without one at the end.
    const CDModel::Collection listed = componentsOf(*this);
    std::vector<CDComponent*> order(listed.Items().rbegin(), listed.Items().rend());
    const auto key = [this](CDComponent* component) {
        const int index = SavedIndex(component);
        return index < 0 ? INT_MAX : index;
    };
    std::stable_sort(order.begin(), order.end(), [&key](CDComponent* a, CDComponent* b) { return key(a) < key(b); });
    for (CDComponent* component : order) {
        inverse->AddComponent(component);
        if (const int index = SavedIndex(component); index >= 0)
            inverse->SetIndex(component, index);
    }
    return inverse;
}

std::unique_ptr<CDCommand> CDDeleteCommand::Clone() const
{
    auto clone = std::make_unique<CDDeleteCommand>(GetModel());
    clone->AddComponents(GetOwnComponents());
    for (const auto& [component, index] : GetIndices())
        clone->SetIndex(component, index);
    return clone;
}
