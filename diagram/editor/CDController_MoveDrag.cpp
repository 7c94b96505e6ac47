// The move drag (states 6 and 7) and the glue of free snap points at its end.
#include "diagram/editor/CDController.h"

#include "diagram/editor/MoveOffset.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/commands/CDLinkCommand.h"
#include "diagram/commands/CDMacroCommand.h"
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/core/CommandTypes.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/view/CDViewport.h"

#include <algorithm>
#include <vector>

using namespace Common;

namespace {

constexpr int kCursorMoving = 11000;

bool HasConnection(CDPortComponent* port)
{
    CDSymbolComponent* owner = port->GetOwner();
    if (owner == nullptr)
        return false;
    CCArray_T<CDConnection*> connections;
    owner->GetPortConnections(port, &connections);
    return !connections.IsEmpty();
}

} // namespace

void CDController::BeginMoveOrDragDrop(WParam flags, int x, int y)
{
    if (!DragHasBegun(x, y))
        return;
    // A control rectangle's tracker moves only inside its own view.
    if (m_controlTracker.Get() != nullptr || !IsOleEnabled()) {
        OnMoveStart(flags, x, y);
        return;
    }
    const Qt::DropAction action = DoDragDrop(GetMovableSubset());
    // The drag loop took the release: a drag that went nowhere is a click.
    if (action == Qt::IgnoreAction) {
        OnClickSelect(0, x, y);
        return;
    }
    m_deferredSingleSelect = false;
    SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);
}

void CDController::OnMoveStart(WParam flags, int x, int y)
{
    if (!DragHasBegun(x, y))
        return;
    CaptureMouse();
    m_dragSet.RemoveAll();
    if (CDComponent* tracker = m_controlTracker.Get())
        m_dragSet.Add(tracker);
    else
        m_dragSet = GetMovableSubset();
    PrepareTracking(m_dragSet);
    m_dragOffset = { 0, 0 };
    m_view.DrawMoveFeedback(m_tracker.get(), 0, 0);
    SetCursorById(kCursorMoving);
    SetState(STATE_MOVING);
    OnMoveDrag(flags, x, y);
}

void CDController::OnMoveDrag(WParam flags, int x, int y)
{
    QPoint point(x, y);
    m_view.DPtoLPPoints(&point, 1);
    QPoint offset = point - m_anchor;
    if ((flags & MK_SHIFT) != 0)
        offset = KeepOneAxis(offset);
    offset = SnapTrackOffset(m_view, *m_tracker, offset);
    if (offset == m_dragOffset)
        return;
    m_view.EraseFeedback(m_tracker.get());
    m_view.DrawMoveFeedback(m_tracker.get(), offset.x(), offset.y());
    m_dragOffset = offset;
}

void CDController::OnMoveEnd(WParam, int, int)
{
    m_view.EraseFeedback(m_tracker.get());
    ClearTracking();
    ReleaseMouse();
    CDModel* model = GetDrawing();
    if (CDComponent* component = m_ctrlRectComponent.Get(); component != nullptr && model != nullptr) {
        model->MoveComponents(&m_dragSet, m_dragOffset.x(), m_dragOffset.y());
        TakeControlRectFromDragSet();
    } else if (model != nullptr && model->CanMoveComponentsBy(&m_dragSet, m_dragOffset.x(), m_dragOffset.y()) != 0) {
        MoveWithGlue(m_dragSet, m_dragOffset);
    }
    SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);
    m_dragSet.RemoveAll();
}

CDCommand* CDController::MoveWithGlue(const Collection& components, QPoint offset)
{
    CDMacroCommand::Commands glue = MakeGlueCommands(components, offset);
    if (glue.empty())
        return MoveComponents(components, offset.x(), offset.y());
    // One Undo takes back the connections, then the move.
    auto macro = std::make_unique<CDMacroCommand>(GetDrawing());
    macro->SetDescription(CommandCaptionId(CMDTYPE_MOVE));
    macro->AddCommand(MakeMoveCommand(components, offset.x(), offset.y()));
    macro->AddCommands(std::move(glue));
    return ExecuteCommand(macro.release());
}

CDMacroCommand::Commands CDController::MakeGlueCommands(const Collection& components, QPoint offset)
{
    CDMacroCommand::Commands glue;
    std::vector<CDPortComponent*> joined;
    for (CDComponent* component : components.Items()) {
        auto* symbol = dynamic_cast<CDSymbolComponent*>(component);
        if (symbol == nullptr || dynamic_cast<CDLinkComponent*>(symbol) != nullptr)
            continue;
        CCArray_T<CDPortComponent*> ports;
        symbol->GetPorts(&ports);
        for (CDPortComponent* port : ports.Items()) {
            if (HasConnection(port))
                continue;
            const QPoint landing = port->GetLocation() + offset;
            CDPortComponent* other = m_view.FindPortAt(m_portHitRadius, true, landing);
            if (other == nullptr || other == port || HasConnection(other)
                || std::find(joined.begin(), joined.end(), other) != joined.end()
                || other->GetOwner()->CanConnect(other, port) == 0 || port->CanConnectTo(other) == 0)
                continue;
            joined.push_back(other);
            glue.push_back(MakeJoinCommand(port, landing, other));
        }
    }
    return glue;
}

std::unique_ptr<CDCommand> CDController::MakeJoinCommand(CDPortComponent* port, QPoint landing, CDPortComponent* other)
{
    if (dynamic_cast<CDLinkComponent*>(other->GetOwner()) != nullptr) {
        // The link's end goes onto the moved snap point, so that its undo puts it back.
        auto connect = std::make_unique<CDMoveLinksPortCommand>(GetDrawing());
        connect->AddComponent(other);
        const QPoint step = landing - other->GetLocation();
        connect->SetOffset(step.x(), step.y());
        connect->SetTargetPort(port);
        return connect;
    }
    auto link = std::make_unique<CDLinkCommand>(GetDrawing());
    link->SetPoints({ landing, other->GetLocation() });
    link->SetPorts(port, other);
    return link;
}
