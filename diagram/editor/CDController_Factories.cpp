// One factory per kind of change: each builds its command, has the model execute it and
// lets the selection follow.
#include "diagram/editor/CDController.h"
#include "diagram/editor/ViewMappingOf.h"

#include "diagram/commands/CDAlignCommand.h"
#include "diagram/commands/CDCanvasCommand.h"
#include "diagram/commands/CDDeleteCommand.h"
#include "diagram/commands/CDDeleteVertexCommand.h"
#include "diagram/commands/CDFontCommand.h"
#include "diagram/commands/CDGroupCommand.h"
#include "diagram/commands/CDInsertBkgndCommand.h"
#include "diagram/commands/CDInsertCommand.h"
#include "diagram/commands/CDInsertPortCommand.h"
#include "diagram/commands/CDInsertVertexCommand.h"
#include "diagram/commands/CDLinkCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CDMovePortCommand.h"
#include "diagram/commands/CDMoveVertexCommand.h"
#include "diagram/commands/CDOrderCommand.h"
#include "diagram/commands/CDRotateCommand.h"
#include "diagram/commands/CDScaleCommand.h"
#include "diagram/commands/CDSizeCommand.h"
#include "diagram/commands/CDSpacingCommand.h"
#include "diagram/commands/CDTextCommand.h"
#include "diagram/commands/CDThemeColorsCmd.h"
#include "diagram/commands/CDUngroupCommand.h"
#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDGroupComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/model/MvcVisualPart.h"
#include "diagram/model/UpdateHints.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/view/CDViewport.h"

#include "platform/StringTable.h"
#include "platform/gdi/GdiDc.h"

using namespace Common;

namespace {

constexpr int IDS_TYPE_GROUP = 12522;
constexpr int kAlignDefaultMode = 3;
constexpr int kDistributeEvenly = 2;
constexpr int kSmallestFont = 1;
constexpr int kLargestFont = 1024;
constexpr quint32 kFontSizeMask = 2;

void AddAll(CDCommand& command, const CDController::Collection& components)
{
    for (CDComponent* component : components.Items())
        command.AddComponent(component);
}

} // namespace

CDCommand* CDController::SetText(const Collection& components, const QString& text)
{
    auto command = std::make_unique<CDTextCommand>(GetDrawing());
    command->SetNewText(text);
    command->SetViewMapping(editor::viewMappingOf(m_view));
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::InsertVertex(CDComponent* component, int index, int x, int y)
{
    auto command = std::make_unique<CDInsertVertexCommand>(GetDrawing());
    command->SetVertex(index, { x, y });
    command->AddComponent(component);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::DeletePorts(const Collection& ports)
{
    auto command = std::make_unique<CDDeletePortCommand>(GetDrawing());
    AddAll(*command, ports);
    return ExecuteCommand(command.release());
}

std::unique_ptr<CDCommand> CDController::MakeMoveCommand(const Collection& components, int dx, int dy)
{
    auto command = std::make_unique<CDMoveCommand>(GetDrawing());
    command->SetUpdateHint(UPDATE_HINT_GEOMETRY);
    command->SetDescription(CommandCaptionId(CMDTYPE_MOVE));
    AddAll(*command, components);
    command->SetOffset(dx, dy);
    return command;
}

CDCommand* CDController::MoveComponents(const Collection& components, int dx, int dy)
{
    return ExecuteCommand(MakeMoveCommand(components, dx, dy).release());
}

CDCommand* CDController::DeleteComponents(const Collection& components)
{
    auto command = std::make_unique<CDDeleteCommand>(GetDrawing());
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::InsertComponents(const Collection& components, int insertAll)
{
    auto command = std::make_unique<CDInsertCommand>(GetDrawing());
    command->SetInsertAll(insertAll);
    AddAll(*command, components);
    return ExecuteInsert(std::move(command));
}

CDCommand* CDController::InsertNewComponents(const Collection& components, int insertAll)
{
    if (CDModel* model = GetDrawing()) {
        for (CDComponent* component : components.Items())
            component->OnTransfer(model);
    }
    return InsertComponents(components, insertAll);
}

CDCommand* CDController::InsertComponent(CDComponent* component, int insertAll, const QString* description)
{
    auto command = std::make_unique<CDInsertCommand>(GetDrawing());
    command->SetInsertAll(insertAll);
    command->AddComponent(component);
    if (description != nullptr)
        command->SetDescription(*description);
    return ExecuteInsert(std::move(command));
}

CDCommand* CDController::ExecuteInsert(std::unique_ptr<CDCommand> command)
{
    if (CanInsert(command.get()) == 0)
        return nullptr;
    return ExecuteCommand(command.release());
}

CDCommand* CDController::DoWithoutSelection(std::unique_ptr<CDCommand> command)
{
    CDModel* model = GetDrawing();
    if (command == nullptr || model == nullptr || !model->Do(command.get()))
        return nullptr;
    return command.release(); // the model's history holds it now
}

CDCommand* CDController::InsertPort(CDSymbolComponent* symbol, CDPortComponent* port)
{
    auto command = std::make_unique<CDInsertPortCommand>(GetDrawing());
    command->SetSymbol(symbol);
    command->AddComponent(port);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::UngroupComponents(const Collection& components)
{
    auto command = std::make_unique<CDUngroupCommand>(GetDrawing());
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::SetBackground(const Collection& components)
{
    auto command = std::make_unique<CDInsertBkgndCommand>(GetDrawing());
    AddAll(*command, components);
    CDCommand* done = DoWithoutSelection(std::move(command));
    if (done != nullptr)
        ClearSelection();
    return done;
}

CDCommand* CDController::ClearBackground()
{
    return DoWithoutSelection(std::make_unique<CDDeleteBkgndCommand>(GetDrawing()));
}

CDCommand* CDController::LinkPorts(CDLinkComponent* link, CDPortComponent* source, CDPortComponent* target)
{
    auto command = std::make_unique<CDLinkCommand>(GetDrawing());
    command->AddComponent(link);
    command->SetPorts(source, target);
    return DoWithoutSelection(std::move(command));
}

CDCommand* CDController::LinkPortsWithRoute(CDLinkComponent* link, const std::vector<QPoint>& points,
    CDPortComponent* source, CDPortComponent* target, const QString* description)
{
    auto command = std::make_unique<CDLinkCommand>(GetDrawing());
    command->AddComponent(link);
    command->SetPoints(points);
    command->SetPorts(source, target);
    if (description != nullptr)
        command->SetDescription(*description);
    return DoWithoutSelection(std::move(command));
}

CDCommand* CDController::CreateLinkWithRoute(const std::vector<QPoint>& points, CDPortComponent* source,
    CDPortComponent* target, int sourceStyle, int targetStyle)
{
    auto command = std::make_unique<CDLinkCommand>(GetDrawing());
    command->SetPoints(points);
    command->SetPorts(source, target);
    command->SetEndpointStyles(sourceStyle, targetStyle);
    return DoWithoutSelection(std::move(command));
}

CDCommand* CDController::ChangeCanvas(
    int x, int y, int width, int height, int scaleBackground, const QString* description)
{
    auto command = std::make_unique<CDCanvasCommand>(GetDrawing());
    command->SetNewCanvas({ x, y }, { width, height });
    command->SetScaleBackground(scaleBackground);
    if (description != nullptr)
        command->SetDescription(*description);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::ChangeOrder(const Collection& components, int action)
{
    auto command = std::make_unique<CDOrderCommand>(GetDrawing());
    command->SetAction(action);
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::MovePorts(const Collection& ports, int dx, int dy)
{
    auto command = std::make_unique<CDMovePortCommand>(GetDrawing());
    command->SetUpdateHint(UPDATE_HINT_GEOMETRY);
    command->SetDescription(CommandCaptionId(CMDTYPE_MOVE_PORT));
    AddAll(*command, ports);
    command->SetOffset(dx, dy);
    CDCommand* done = ExecuteCommand(command.release());
    if (done != nullptr)
        m_view.InvalidateComponents(ports);
    return done;
}

CDCommand* CDController::RotateComponents(const Collection& components, int angle)
{
    auto command = std::make_unique<CDRotateCommand>(GetDrawing());
    command->SetAngle(angle);
    int aspectX = 0;
    int aspectY = 0;
    m_view.GetPixelScale(&aspectX, &aspectY);
    if (aspectX > 0 && aspectY > 0)
        command->SetAspect(aspectX, aspectY);
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::ScaleComponents(const Collection& components, float sx, float sy, int handle)
{
    auto command = std::make_unique<CDScaleCommand>(GetDrawing());
    command->SetScale(sx, sy, handle);
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::DeleteVertex(CDComponent* component, int index)
{
    auto command = std::make_unique<CDDeleteVertexCommand>(GetDrawing());
    command->SetIndex(index);
    command->AddComponent(component);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::MoveVertex(CDComponent* component, int index, int dx, int dy)
{
    auto command = std::make_unique<CDMoveVertexCommand>(GetDrawing());
    command->SetIndex(index);
    command->SetOffset(dx, dy);
    command->AddComponent(component);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::MoveCtrlHandle(CDComponent* component, int index, int dx, int dy)
{
    auto command = std::make_unique<CDMoveCtrlHandlesCommand>(GetDrawing());
    command->SetIndex(index);
    command->SetOffset(dx, dy);
    command->AddComponent(component);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::MoveLinkEnd(CDPortComponent* end, int dx, int dy, CDPortComponent* target)
{
    auto command = std::make_unique<CDMoveLinksPortCommand>(GetDrawing());
    command->AddComponent(end);
    command->SetOffset(dx, dy);
    command->SetTargetPort(target);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::AlignComponents(const Collection& components, int mode)
{
    auto command = std::make_unique<CDAlignCommand>(GetDrawing());
    command->SetMode(kAlignDefaultMode);
    AddAll(*command, components);
    command->SetMode(mode);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::SpaceAcross(const Collection& components)
{
    auto command = std::make_unique<CDSpacingCommand>(GetDrawing());
    command->SetHorizontal(kDistributeEvenly, 0);
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::SpaceDown(const Collection& components)
{
    auto command = std::make_unique<CDSpacingCommand>(GetDrawing());
    command->SetVertical(kDistributeEvenly, 0);
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::MakeSameWidth(const Collection& components, int width)
{
    return MakeSameSize(components, { width, -1 });
}

CDCommand* CDController::MakeSameHeight(const Collection& components, int height)
{
    return MakeSameSize(components, { -1, height });
}

CDCommand* CDController::MakeSameSize(const Collection& components, QSize size)
{
    auto command = std::make_unique<CDSizeCommand>(GetDrawing());
    command->SetSize(size.width(), size.height());
    AddAll(*command, components);
    return ExecuteCommand(command.release());
}

CDCommand* CDController::ChangeThemeColors(int themeIndex)
{
    auto command = std::make_unique<CDThemeColorsCmd>(GetDrawing());
    command->SetNewIndex(themeIndex);
    return ExecuteCommand(command.release());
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
    return ExecuteCommand(command.release());
}

CDCommand* CDController::StepFontSize(const Collection& components, int step)
{
    CDModel* model = GetDrawing();
    auto macro = std::make_unique<CDMacroCommand>(model);
    macro->SetDescription(step >= 1 ? IDS_CMD_INCREASE_FONT_SIZE : IDS_CMD_DECREASE_FONT_SIZE);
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
        command->SetViewMapping(editor::viewMappingOf(m_view));
        command->AddComponent(component);
        macro->AddCommand(std::move(command));
    }
    return ExecuteCommand(macro.release());
}
