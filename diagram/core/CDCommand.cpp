#include "diagram/core/CDCommand.h"

#include "diagram/core/CommandTypes.h"
#include "platform/StringTable.h"

CDCommand::CDCommand(Common::CMvcModel* model)
    : m_model(model)
    , m_updateHint(UPDATE_HINT_COMPONENTS)
{
    SetFlags(1);
}

CDCommand::~CDCommand()
{
    RemoveAllComponents();
}

bool CDCommand::Unexecute()
{
    if (const std::unique_ptr<CDCommand> inverse = CreateInverse())
        inverse->Execute();
    return true;
}

std::unique_ptr<CDCommand> CDCommand::CreateInverse()
{
    return nullptr;
}

std::unique_ptr<CDCommand> CDCommand::Clone() const
{
    return nullptr;
}

void CDCommand::SetDescription(int stringId)
{
    m_description = platform::loadString(stringId);
}

void CDCommand::GetComponents(ComponentArray& out) const
{
    out.Append(m_components);
}

void CDCommand::AddComponent(Common::CMvcVisualComponent* component)
{
    if (component == nullptr || !m_componentSet.insert(component).second)
        return;
    m_components.Add(component);
    component->AddRef();
}

void CDCommand::AddComponents(const ComponentArray& components)
{
    for (Common::CMvcVisualComponent* component : components.Items())
        AddComponent(component);
}

void CDCommand::RemoveComponent(Common::CMvcVisualComponent* component)
{
    if (component == nullptr || m_componentSet.erase(component) == 0)
        return;
    // A command is emptied from the back, where the removal is immediate.
    if (m_components[m_components.GetSize() - 1] == component)
        m_components.RemoveAt(m_components.GetSize() - 1);
    else
        m_components.RemoveElement(component);
    component->Release();
}

void CDCommand::RemoveAllComponents()
{
    while (!m_components.IsEmpty())
        RemoveComponent(m_components[m_components.GetSize() - 1]);
}
