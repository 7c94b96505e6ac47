#include "diagram/commands/CDPropertyCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"

#include "diagram/model/UpdateHints.h"

using commands::componentsOf;
using commands::drawingOf;

CDPropertyCommand::CDPropertyCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_PROPERTY));
}

CDPropertyCommand::~CDPropertyCommand() = default;

int CDPropertyCommand::GetTypeId() const
{
    return CMDTYPE_PROPERTY;
}

void CDPropertyCommand::SetProperty(CDProperty* property)
{
    m_property = property;
    if (property != nullptr)
        m_propertyId = property->GetId();
}

bool CDPropertyCommand::Execute()
{
    SaveOldValues();
    ApplyValue();
    commands::notifyViews(*this);
    return true;
}

bool CDPropertyCommand::Unexecute()
{
    RestoreOldValues();
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDPropertyCommand::Clone() const
{
    auto clone = std::make_unique<CDPropertyCommand>(GetModel());
    clone->m_propertyId = m_propertyId;
    clone->m_value = m_value;
    clone->SetProperty(m_property.Get());
    clone->AddComponents(GetOwnComponents());
    CopyOldValuesTo(*clone);
    return clone;
}

void CDPropertyCommand::SaveOldValues()
{
    m_oldValues.clear();
    const CDModel::Collection listed = componentsOf(*this);
    for (CDComponent* component : listed.Items())
        SaveOldValue(component);
}

void CDPropertyCommand::SaveOldValue(CDComponent* component)
{
    if (CDProperty* own = component->FindProperty(m_propertyId, false))
        m_oldValues[component] = { SmartPtr<CDComponent>(component), SmartPtr<CDProperty>(own) };
    for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
        SaveOldValue(child.Get());
}

void CDPropertyCommand::ApplyValue()
{
    const CDModel::Collection components = componentsOf(*this);
    if (m_property)
        drawingOf(*this).ApplyProperty(&components, *m_property, m_mask);
    else
        drawingOf(*this).SetPropertyValue(&components, m_propertyId, m_value);
}

void CDPropertyCommand::RestoreOldValues()
{
    const CDModel::Collection components = componentsOf(*this);
    for (int i = components.GetSize() - 1; i >= 0; --i)
        RestoreOldValue(components[i]);
}

void CDPropertyCommand::RestoreOldValue(CDComponent* component)
{
    if (const auto it = m_oldValues.find(component); it != m_oldValues.end())
        component->SetProperty(*it->second.value);
    for (int i = component->GetChildCount() - 1; i >= 0; --i)
        RestoreOldValue(component->GetChild(i));
}

void CDPropertyCommand::CopyOldValuesTo(CDPropertyCommand& clone) const
{
    clone.m_oldValues = m_oldValues;
}
