#include "diagram/commands/CDAlignCommand.h"

#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CommandSupport.h"

#include "diagram/components/CDComponent.h"

#include "diagram/core/CommandTypes.h"

using Common::Rect;

CDAlignCommand::CDAlignCommand(Common::CMvcModel* model)
    : CDMacroCommand(model)
{
    SetDescription(IDS_CMD_ALIGN_OBJECTS);
}

int CDAlignCommand::GetTypeId() const
{
    return CMDTYPE_ALIGN;
}

void CDAlignCommand::AddComponent(Common::CMvcVisualComponent* component)
{
    if (component == nullptr || GetOwnComponents().Find(component) >= 0)
        return;
    CDMacroCommand::AddComponent(component);
    auto move = std::make_unique<CDMoveCommand>(GetModel());
    move->AddComponent(component);
    AddCommand(std::move(move));
}

void CDAlignCommand::RemoveComponent(Common::CMvcVisualComponent* component)
{
    const int position = GetOwnComponents().Find(component);
    if (position < 0)
        return;
    if (position < GetCount())
        RemoveCommandAt(position);
    CDMacroCommand::RemoveComponent(component);
}

bool CDAlignCommand::Execute()
{
    const CDModel::Collection components = commands::componentsOf(*this);
    if (components.IsEmpty())
        return true;
    CDComponent* reference = components[components.GetSize() - 1];
    const Rect target = reference->GetRegion().GetBounds();
    for (int i = 0; i < components.GetSize() && i < GetCount(); ++i) {
        if (components[i] == reference)
            break;
        const Rect bounds = components[i]->GetRegion().GetBounds();
        int dx = 0;
        int dy = 0;
        switch (m_mode) {
        case Top:
            dy = target.top - bounds.top;
            break;
        case HorizontalCentres:
            dy = (target.top + target.bottom) / 2 - (bounds.top + bounds.bottom) / 2;
            break;
        case Bottom:
            dy = target.bottom - bounds.bottom;
            break;
        case Left:
            dx = target.left - bounds.left;
            break;
        case VerticalCentres:
            dx = (target.left + target.right) / 2 - (bounds.left + bounds.right) / 2;
            break;
        case Right:
            dx = target.right - bounds.right;
            break;
        default:
            break;
        }
        if (dx != 0 || dy != 0) {
            if (auto* move = dynamic_cast<CDMoveCommand*>(GetAt(i)))
                move->SetOffset(dx, dy);
        }
    }
    return CDMacroCommand::Execute();
}
