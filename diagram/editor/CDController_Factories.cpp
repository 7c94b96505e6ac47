// One factory per kind of change: each builds its command, has the model execute it and
// lets the selection follow.
#include "diagram/editor/CDController.h"

#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDGroupCommand.h"
#include "diagram/commands/CDInsertCommand.h"
#include "diagram/commands/CDInsertPortCommand.h"
#include "diagram/commands/CDInsertVertexCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CDTextCommand.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDGroupComponent.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/model/MvcVisualPart.h"
#include "diagram/view/CDViewport.h"

#include "platform/StringTable.h"
#include "platform/gdi/GdiDc.h"

using namespace Common;

namespace {

constexpr int IDS_MOVE_OBJECT = 11215;
constexpr int IDS_INCREASE_FONT_SIZE = 11233;
constexpr int IDS_DECREASE_FONT_SIZE = 11234;
constexpr int IDS_TYPE_GROUP = 12522;
constexpr int UPDATE_HINT_GEOMETRY = 2;
constexpr int kSmallestFont = 1;
constexpr int kLargestFont = 1024;
constexpr quint32 kFontSizeMask = 2;

void AddAll(CDCommand& command, const CDController::Collection& components)
{
    for (CDComponent* component : components.Items())
        command.AddComponent(component);
}

} // namespace

commands::ViewMapping CDController::GetTextMapping()
{
    commands::ViewMapping mapping;
    MvcVisualPart::DC context(m_view, MvcVisualPart::DC::kApplyMapping);
    if (const platform::gdi::GdiDc* dc = context.GetAttribDC()) {
        mapping.mapMode = dc->GetMapping().GetMapMode();
        mapping.windowExtent = dc->GetMapping().GetWindowExt();
        mapping.viewportExtent = dc->GetMapping().GetViewportExt();
    }
    return mapping;
}

CDCommand* CDController::ExecuteCommand(std::unique_ptr<CDCommand> command)
{
    CDCommand* raw = command.get();
    return DoCommand(std::move(command)) ? raw : nullptr;
}

CDCommand* CDController::SetText(const Collection& components, const QString& text)
{
    auto command = std::make_unique<CDTextCommand>(GetDrawing());
    command->SetNewText(text);
    command->SetViewMapping(GetTextMapping());
    AddAll(*command, components);
    return ExecuteCommand(std::move(command));
}

CDCommand* CDController::InsertVertex(CDComponent* component, int index, int x, int y)
{
    auto command = std::make_unique<CDInsertVertexCommand>(GetDrawing());
    command->SetVertex(index, { x, y });
    command->AddComponent(component);
    return ExecuteCommand(std::move(command));
}

CDCommand* CDController::DeletePorts(const Collection& ports)
{
    auto command = std::make_unique<CDDeletePortCommand>(GetDrawing());
    AddAll(*command, ports);
    return ExecuteCommand(std::move(command));
}

CDCommand* CDController::MoveComponents(const Collection& components, int dx, int dy)
{
    auto command = std::make_unique<CDMoveCommand>(GetDrawing());
    command->SetUpdateHint(UPDATE_HINT_GEOMETRY);
    command->SetDescription(IDS_MOVE_OBJECT);
    AddAll(*command, components);
    command->SetOffset(dx, dy);
    return ExecuteCommand(std::move(command));
}

CDCommand* CDController::DeleteComponents(const Collection& components)
{
    auto command = std::make_unique<CDDeleteCommand>(GetDrawing());
    AddAll(*command, components);
    return ExecuteCommand(std::move(command));
}

CDCommand* CDController::InsertComponents(const Collection& components, int insertAll)
{
    auto command = std::make_unique<CDInsertCommand>(GetDrawing());
    command->SetInsertAll(insertAll);
    AddAll(*command, components);
    return ExecuteCommand(std::move(command));
}

SmartPtr<CDComponent> CDController::CreateGroupComponent(const Collection&)
{
    SmartPtr<CDGroupComponent> group(new CDGroupComponent);
    if (CDCirclePort* centre = group->GetCenterPort())
        centre->SetProperty(CDBoolProperty(PROP_PORT_FREE, true));
    group->SetCanContain(true);
    group->SetStringValue(PROP_TYPE, platform::loadString(IDS_TYPE_GROUP));
    return SmartPtr<CDComponent>(group.Get());
}

CDCommand* CDController::GroupComponents(const Collection& components)
{
    const SmartPtr<CDComponent> group = CreateGroupComponent(components);
    if (group.Get() == nullptr)
        return nullptr;
    auto command = std::make_unique<CDGroupCommand>(GetDrawing());
    command->SetGroup(group.Get());
    AddAll(*command, components);
    return ExecuteCommand(std::move(command));
}

CDCommand* CDController::StepFontSize(const Collection& components, int step)
{
    CDModel* model = GetDrawing();
    auto macro = std::make_unique<CDMacroCommand>(model);
    macro->SetDescription(step >= 1 ? IDS_INCREASE_FONT_SIZE : IDS_DECREASE_FONT_SIZE);
    for (CDComponent* component : components.Items()) {
        const auto* font = dynamic_cast<const CDFontProperties*>(component->FindProperty(PROP_FONT, false));
        if (font == nullptr)
            continue;
        const int size = font->GetFontSize() + step;
        if (size < kSmallestFont || size > kLargestFont)
            continue;
        // A size of 1 is below what a font takes: the copy keeps its size then.
        SmartPtr<CDProperty> copy(font->Clone());
        static_cast<CDFontProperties&>(*copy).SetFontSize(size);
        auto command = std::make_unique<CDFontCommand>(model);
        command->SetProperty(copy.Get());
        command->SetMask(kFontSizeMask);
        command->SetViewMapping(GetTextMapping());
        command->AddComponent(component);
        macro->AddCommand(std::move(command));
    }
    return ExecuteCommand(std::move(macro));
}
