#include "diagram/commands/CDUngroupCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

using commands::componentsOf;
using commands::drawingOf;

CDUngroupCommand::CDUngroupCommand(Common::CMvcModel* model)
    : CDIndexedCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_UNGROUP));
}

CDUngroupCommand::~CDUngroupCommand() = default;

int CDUngroupCommand::GetTypeId() const
{
    return CMDTYPE_UNGROUP;
}

bool CDUngroupCommand::Execute()
{
    CDModel& drawing = drawingOf(*this);
    const CDModel::Collection components = componentsOf(*this);
    ClearIndices();
    m_formerChildren.clear();
    SaveIndices(components);
    for (CDComponent* component : components.Items()) {
        if (!component->IsGroup() || component->GetParent() != &drawing)
            continue;
        m_formerChildren[component] = component->GetChildren().Items();
        drawing.UngroupComponent(component, nullptr);
    }
    commands::notifyViews(*this);
    return true;
}

bool CDUngroupCommand::Unexecute()
{
    CDModel& drawing = drawingOf(*this);
    const CDModel::Collection listed = componentsOf(*this);
    for (CDComponent* component : listed.Items()) {
        const auto former = m_formerChildren.find(component);
        if (!component->CanContain() || former == m_formerChildren.end())
            continue;
        CDModel::Collection children;
        for (const SmartPtr<CDComponent>& child : former->second)
            children.Add(child.Get());
        drawing.GroupComponents(&children, component, SavedIndex(component));
    }
    commands::notifyViews(*this);
    return true;
}

std::vector<CDComponent*> CDUngroupCommand::GetFormerChildren(CDComponent* group) const
{
    std::vector<CDComponent*> children;
    const auto former = m_formerChildren.find(group);
    if (former != m_formerChildren.end()) {
        for (const SmartPtr<CDComponent>& child : former->second)
            children.push_back(child.Get());
    }
    return children;
}

std::unique_ptr<CDCommand> CDUngroupCommand::Clone() const
{
    auto clone = std::make_unique<CDUngroupCommand>(GetModel());
    clone->AddComponents(GetOwnComponents());
    for (const auto& [component, index] : GetIndices())
        clone->SetIndex(component, index);
    clone->m_formerChildren = m_formerChildren;
    return clone;
}
