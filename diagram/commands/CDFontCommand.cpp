#include "diagram/commands/CDFontCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/core/CommandTypes.h"
#include "diagram/core/PropertyIds.h"

using commands::componentsOf;

namespace {

bool OwnsText(const CDComponent* component)
{
    return component->FindProperty(Common::PROP_TEXT, false) != nullptr;
}

} // namespace

CDFontCommand::CDFontCommand(Common::CMvcModel* model)
    : CDPropertyCommand(model)
{
    SetDescription(CommandCaptionId(CMDTYPE_FONT));
}

int CDFontCommand::GetTypeId() const
{
    return CMDTYPE_FONT;
}

bool CDFontCommand::Execute()
{
    const CDModel::Collection components = componentsOf(*this);
    m_oldTextFrames.Clear();
    for (CDComponent* component : components.Items())
        SaveTextFrames(component);
    SaveOldValues();
    ApplyValue();
    commands::notifyViews(*this);
    for (CDComponent* component : components.Items())
        commands::refitTextTree(component, m_mapping);
    return true;
}

bool CDFontCommand::Unexecute()
{
    const CDModel::Collection components = componentsOf(*this);
    for (int i = components.GetSize() - 1; i >= 0; --i)
        RestoreTextFrames(components[i]);
    RestoreOldValues();
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDFontCommand::Clone() const
{
    auto clone = std::make_unique<CDFontCommand>(GetModel());
    clone->SetProperty(GetProperty());
    clone->AddComponents(GetOwnComponents());
    CopyOldValuesTo(*clone);
    return clone;
}

void CDFontCommand::SaveTextFrames(CDComponent* component)
{
    if (OwnsText(component))
        m_oldTextFrames.Save(component);
    for (const SmartPtr<CDComponent>& child : component->GetChildren().Items())
        SaveTextFrames(child.Get());
}

void CDFontCommand::RestoreTextFrames(CDComponent* component)
{
    if (OwnsText(component))
        m_oldTextFrames.Restore(component);
    for (int i = component->GetChildCount() - 1; i >= 0; --i)
        RestoreTextFrames(component->GetChild(i));
}
