#include "diagram/commands/CDTextCommand.h"

#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDRgn.h"

#include "diagram/core/CommandTypes.h"
#include "diagram/core/PropertyIds.h"

#include "diagram/model/UpdateHints.h"

using commands::componentsOf;
using Common::PROP_TEXT;

CDTextCommand::CDTextCommand(Common::CMvcModel* model)
    : CDCommand(model)
{
    SetUpdateHint(UPDATE_HINT_GEOMETRY);
    SetDescription(CommandCaptionId(CMDTYPE_TEXT));
}

int CDTextCommand::GetTypeId() const
{
    return CMDTYPE_TEXT;
}

bool CDTextCommand::Execute()
{
    m_oldTexts.clear();
    m_oldTextFrames.Clear();
    const CDModel::Collection listed = componentsOf(*this);
    for (CDComponent* component : listed.Items()) {
        if (component->FindProperty(PROP_TEXT, false) == nullptr)
            continue;
        component->GetStringValue(PROP_TEXT, &m_oldTexts[component]);
        m_oldTextFrames.Save(component);
        component->SetStringValue(PROP_TEXT, m_newText);
        commands::refitTextTree(component, m_mapping);
    }
    commands::drawingOf(*this).SetModified(1);
    commands::notifyViews(*this);
    return true;
}

bool CDTextCommand::Unexecute()
{
    const CDModel::Collection components = componentsOf(*this);
    for (int i = components.GetSize() - 1; i >= 0; --i) {
        CDComponent* component = components[i];
        if (component->FindProperty(PROP_TEXT, false) == nullptr)
            continue;
        if (const auto text = m_oldTexts.find(component); text != m_oldTexts.end())
            component->SetStringValue(PROP_TEXT, text->second);
        if (m_oldTextFrames.Restore(component)) {
            CDRgn region;
            component->RecalcRegion(&region, true);
        }
    }
    commands::notifyViews(*this);
    return true;
}

std::unique_ptr<CDCommand> CDTextCommand::Clone() const
{
    auto clone = std::make_unique<CDTextCommand>(GetModel());
    clone->m_newText = m_newText;
    clone->AddComponents(GetOwnComponents());
    clone->m_oldTexts = m_oldTexts;
    return clone;
}
