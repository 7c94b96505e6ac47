#include "diagram/commands/CDIndexedCommand.h"

#include "diagram/commands/CommandSupport.h"

CDIndexedCommand::CDIndexedCommand(Common::CMvcModel* model)
    : CDCommand(model)
{ }

void CDIndexedCommand::SaveIndices(const CDModel::Collection& components)
{
    const CDModel& drawing = commands::drawingOf(*this);
    for (CDComponent* component : components.Items()) {
        const int index = drawing.IndexOfChild(component);
        if (index != -1)
            m_indices[component] = index;
    }
}

int CDIndexedCommand::SavedIndex(CDComponent* component) const
{
    const auto it = m_indices.find(component);
    return it == m_indices.end() ? -1 : it->second;
}
