// The drags of single points: a vertex, a control handle, a link end and a snap point.
#include "diagram/editor/CDController.h"

#include "diagram/editor/MoveOffset.h"
#include "diagram/editor/EditorCursorIds.h"
#include "diagram/editor/SnapPointSlide.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/WinMessages.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/view/CDViewport.h"

namespace {

constexpr int kCursorControlHandleDrag = 11012;
constexpr int kCursorVertexDrag = 11015;
constexpr int kCursorSnapPointDrag = 11023;
constexpr quint16 kVertexHandles = 1;
constexpr quint16 kControlHandles = 2;

// What the view answers to a vertex or control-handle step.
constexpr int kStepAccepted = 0;
constexpr int kOnlyVertical = 1;
constexpr int kOnlyHorizontal = 2;

} // namespace

// The vertex and control-handle drags differ only in these.
struct CDController::HandleDragKind
{
    int draggingState;
    int cursor;
    quint16 handleKind;
    bool clampToCanvas;
    int (CDViewport::*feedback)(CDComponentSetTracker*, int, int, int);
    CDCommand* (CDController::*command)(CDComponent*, int, int, int);
};

const CDController::HandleDragKind CDController::kVertexDrag { STATE_VERTEX_DRAGGING, kCursorVertexDrag,
    kVertexHandles, true, &CDViewport::DrawVertexFeedback, &CDController::MoveVertex };
const CDController::HandleDragKind CDController::kCtrlHandleDrag { STATE_CTRL_HANDLE_DRAGGING,
    kCursorControlHandleDrag, kControlHandles, false, &CDViewport::DrawCtrlHandleFeedback,
    &CDController::MoveCtrlHandle };

QPoint CDController::OneAxisOffset(WParam flags, QPoint offset)
{
    return (flags & Common::MK_SHIFT) != 0 ? KeepOneAxis(offset) : offset;
}

void CDController::StartHandleDrag(const HandleDragKind& kind, WParam flags, int x, int y)
{
    if (!DragHasBegun(x, y))
        return;
    CaptureMouse();
    SetCursorById(kind.cursor);
    m_dragSet.RemoveAll();
    m_dragSet.Add(m_hitComponent);
    PrepareTracking(m_dragSet);
    m_dragOffset = { 0, 0 };
    (m_view.*kind.feedback)(m_tracker.get(), m_handleIndex, 0, 0);
    m_anchor = m_hitComponent->GetHandle(m_handleIndex, kind.handleKind);
    SetState(kind.draggingState);
    TrackHandleDrag(kind, flags, x, y);
}

void CDController::TrackHandleDrag(const HandleDragKind& kind, WParam flags, int x, int y)
{
    QPoint point = ToLogical({ x, y });
    if (kind.clampToCanvas)
        point = ClampToCanvas(point);
    const QPoint offset = OneAxisOffset(flags, SnapLogical(point) - m_anchor);
    if (offset == m_dragOffset)
        return;
    m_view.EraseFeedback(m_tracker.get());
    // The view may take only one part of the step, or none of it.
    QPoint shown = m_dragOffset;
    switch ((m_view.*kind.feedback)(m_tracker.get(), m_handleIndex, offset.x(), offset.y())) {
    case kStepAccepted:
        m_dragOffset = offset;
        return;
    case kOnlyVertical:
        shown.setY(offset.y());
        break;
    case kOnlyHorizontal:
        shown.setX(offset.x());
        break;
    default:
        break;
    }
    m_view.EraseFeedback(m_tracker.get());
    (m_view.*kind.feedback)(m_tracker.get(), m_handleIndex, shown.x(), shown.y());
    m_dragOffset = shown;
}

void CDController::EndHandleDrag(const HandleDragKind& kind)
{
    EndPointTracking();
    if (m_dragSet.GetSize() > 0)
        (this->*kind.command)(m_dragSet[0], m_handleIndex, m_dragOffset.x(), m_dragOffset.y());
    SetState(STATE_POINTER);
    m_dragSet.RemoveAll();
}

void CDController::EndPointTracking()
{
    ReleaseMouse();
    m_view.EraseFeedback(m_tracker.get());
    ClearTracking();
}

void CDController::OnVertexStart(WParam flags, int x, int y)
{
    StartHandleDrag(kVertexDrag, flags, x, y);
}

void CDController::OnVertexDrag(WParam flags, int x, int y)
{
    TrackHandleDrag(kVertexDrag, flags, x, y);
}

void CDController::OnVertexEnd(WParam, int, int)
{
    EndHandleDrag(kVertexDrag);
}

void CDController::OnCtrlHandleStart(WParam flags, int x, int y)
{
    StartHandleDrag(kCtrlHandleDrag, flags, x, y);
}

void CDController::OnCtrlHandleDrag(WParam flags, int x, int y)
{
    TrackHandleDrag(kCtrlHandleDrag, flags, x, y);
}

void CDController::OnCtrlHandleEnd(WParam, int, int)
{
    EndHandleDrag(kCtrlHandleDrag);
}

// Link ends.

void CDController::OnLinkEndStart(WParam flags, int x, int y)
{
    auto* link = dynamic_cast<CDLinkComponent*>(m_hitComponent);
    if (link == nullptr)
        return;
    m_draggedPort = link->GetEndPort(m_handleIndex == 0 ? 0 : 1);
    if (!DragHasBegun(x, y))
        return;
    CaptureMouse();
    // The end's connection leaves both symbols while dragged, so the end is free to find
    // a new port and its copy is not pulled back; the release gives it back.
    Common::CCArray_T<CDConnection*> connections;
    link->GetPortConnections(m_draggedPort, &connections);
    m_heldConnection = connections.GetSize() > 0 ? connections[0] : nullptr;
    if (m_heldConnection) {
        link->DetachConnection(m_heldConnection.Get());
        link->ReleaseConnection(m_heldConnection.Get());
    }
    m_dragSet.RemoveAll();
    m_dragSet.Add(link);
    PrepareTracking(m_dragSet);
    m_dragOffset = { 0, 0 };
    m_view.DrawVertexFeedback(m_tracker.get(), m_handleIndex, 0, 0);
    m_anchor = link->GetHandle(m_handleIndex, kVertexHandles);
    SetState(STATE_LINK_END_DRAGGING);
    OnLinkEndDrag(flags, x, y);
}

void CDController::OnLinkEndDrag(WParam flags, int x, int y)
{
    m_view.EraseFeedback(m_tracker.get());
    HideLinkTarget();
    QPoint point = ToLogical({ x, y });
    CDPortComponent* port = m_view.FindPortAt(m_portHitRadius, true, point);
    if (port != nullptr && AcceptsLinkEnd(port)) {
        m_linkTarget = port;
        point = port->GetLocation();
    } else {
        point = SnapLogical(point);
    }
    SetCursorById(m_linkTarget != nullptr ? kCursorOverTarget : kCursorVertexDrag);
    m_dragOffset = OneAxisOffset(flags, point - m_anchor);
    m_view.DrawVertexFeedback(m_tracker.get(), m_handleIndex, m_dragOffset.x(), m_dragOffset.y());
    if (m_linkTarget != nullptr)
        m_view.DrawLinkTargetFeedback(m_linkTarget);
}

void CDController::OnLinkEndEnd(WParam, int x, int y)
{
    EndPointTracking();
    HideLinkTarget();
    GiveBackHeldConnection();
    if (m_draggedPort != nullptr)
        MoveLinkEnd(m_draggedPort, m_dragOffset.x(), m_dragOffset.y(),
            m_view.FindPortAt(m_portHitRadius, true, ToLogical({ x, y })));
    m_draggedPort = nullptr;
    m_dragSet.RemoveAll();
    SetState(STATE_POINTER);
}

void CDController::OnLinkEndClick(WParam flags, int x, int y)
{
    HideLinkTarget();
    GiveBackHeldConnection();
    m_draggedPort = nullptr;
    OnClickSelect(flags, x, y);
}

bool CDController::AcceptsLinkEnd(CDPortComponent* port) const
{
    CDSymbolComponent* owner = port->GetOwner();
    CDSymbolComponent* draggedOwner = m_draggedPort != nullptr ? m_draggedPort->GetOwner() : nullptr;
    return owner != nullptr && draggedOwner != nullptr && owner->CanConnect(port, m_draggedPort) != 0
        && draggedOwner->CanConnect(m_draggedPort, port) != 0;
}

void CDController::HideLinkTarget()
{
    if (m_linkTarget != nullptr)
        m_view.DrawLinkTargetFeedback(std::exchange(m_linkTarget, nullptr));
}

void CDController::GiveBackHeldConnection()
{
    const SmartPtr<CDConnection> held = std::move(m_heldConnection);
    CDSymbolComponent* link = m_draggedPort != nullptr ? m_draggedPort->GetOwner() : nullptr;
    if (held && link != nullptr) {
        link->AddConnection(held.Get());
        link->AttachConnection(held.Get());
    }
}

// Snap points.

void CDController::OnSnapPointStart(WParam flags, int x, int y)
{
    if (m_draggedPort == nullptr || !DragHasBegun(x, y))
        return;
    CaptureMouse();
    m_dragSet.RemoveAll();
    m_dragSet.Add(m_draggedPort);
    PrepareTracking(m_dragSet);
    m_dragOffset = { 0, 0 };
    m_view.DrawMoveFeedback(m_tracker.get(), 0, 0);
    SetCursorById(kCursorSnapPointDrag);
    SetState(STATE_SNAP_POINT_DRAGGING);
    OnSnapPointDrag(flags, x, y);
}

void CDController::OnSnapPointDrag(WParam flags, int x, int y)
{
    if (m_draggedPort == nullptr)
        return;
    QPoint offset = OneAxisOffset(flags, ToLogical({ x, y }) - m_anchor);
    if (const CDSymbolComponent* owner = m_draggedPort->GetOwner())
        offset = SlideInside(m_draggedPort->GetLocation(), owner->GetBounds(), m_dragOffset, offset);
    offset = SnapTrackOffset(m_view, *m_tracker, offset);
    if (offset == m_dragOffset)
        return;
    m_view.EraseFeedback(m_tracker.get());
    m_dragOffset = offset;
    m_view.DrawMoveFeedback(m_tracker.get(), offset.x(), offset.y());
}

void CDController::OnSnapPointEnd(WParam, int, int)
{
    EndPointTracking();
    const CDModel* model = GetDrawing();
    if (model != nullptr && model->CanMoveComponentsBy(&m_dragSet, m_dragOffset.x(), m_dragOffset.y()) != 0)
        MovePorts(m_dragSet, m_dragOffset.x(), m_dragOffset.y());
    m_draggedPort = nullptr;
    SetState(STATE_SNAP_POINT_TOOL);
    SetCursorById(kCursorSnapTool);
    m_dragSet.RemoveAll();
    m_view.Invalidate(false, true);
}
