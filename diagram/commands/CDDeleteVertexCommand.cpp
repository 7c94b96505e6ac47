#include "diagram/commands/CDDeleteVertexCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/IODVertices.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

#include <utility>
#include <vector>

using commands::componentsOf;
using commands::drawingOf;

CDDeleteVertexCommand::CDDeleteVertexCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_DELETE_VERTEX));
}

int CDDeleteVertexCommand::GetTypeId() const
{
    return CMDTYPE_DELETE_VERTEX;
}

bool CDDeleteVertexCommand::Execute()
{
    const CDModel::Collection components = componentsOf(*this);
    m_oldVertices.clear();
    std::vector<std::pair<CDComponent*, int>> counts;
    for (CDComponent* component : components.Items()) {
        if (const IODVertices* vertices = Common::QueryFacet<IODVertices>(component)) {
            m_oldVertices[component] = vertices->GetVertex(m_index);
            counts.emplace_back(component, vertices->GetVertexCount());
        }
    }
    drawingOf(*this).DeleteVertex(&components, m_index);
    // Only a vertex that went is put back: a kind that keeps a least number of vertices,
    // or an index past the end, deletes nothing, and undo must add nothing either.
    for (const auto& [component, before] : counts) {
        if (Common::QueryFacet<IODVertices>(component)->GetVertexCount() >= before)
            m_oldVertices.erase(component);
    }
    commands::notifyViews(*this);
    return true;
}

bool CDDeleteVertexCommand::Unexecute()
{
    CDModel& drawing = drawingOf(*this);
    const CDModel::Collection listed = componentsOf(*this);
    for (CDComponent* component : listed.Items()) {
        const auto saved = m_oldVertices.find(component);
        if (saved == m_oldVertices.end())
            continue;
        CDModel::Collection one;
        one.Add(component);
        drawing.InsertVertex(&one, m_index, saved->second);
    }
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDDeleteVertexCommand::Clone() const
{
    auto clone = std::make_unique<CDDeleteVertexCommand>(GetModel());
    clone->m_index = m_index;
    clone->AddComponents(GetOwnComponents());
    clone->m_oldVertices = m_oldVertices;
    return clone;
}

void CDDeleteVertexCommand::GetComponents(ComponentArray& out) const
{
    commands::appendWithConnected(*this, out);
}
