// The snap-point tool: state 38 adds snap points to symbols; a press on one drags it.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCursorIds.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/view/CDViewport.h"

namespace {

constexpr int kCentreHandle = 8;

} // namespace

CDSymbolComponent* CDController::SnapPointOwnerAt(QPoint logical) const
{
    auto* symbol = dynamic_cast<CDSymbolComponent*>(m_view.HitTestComponent(logical));
    if (symbol == nullptr || dynamic_cast<CDLinkComponent*>(symbol) != nullptr || IsLayerLocked(symbol))
        return nullptr;
    return symbol;
}

void CDController::AddSnapPoint(WParam, int x, int y)
{
    auto* symbol = dynamic_cast<CDSymbolComponent*>(m_view.HitTestComponent({ x, y }));
    if (symbol == nullptr || dynamic_cast<CDLinkComponent*>(symbol) != nullptr)
        return;
    const SmartPtr<CDCirclePort> port(new CDCirclePort);
    port->SetCenter({ x, y });
    KeepInsideCanvas(port.Get());
    if (m_view.GetSnapToGrid() != 0)
        SnapToGrid(port.Get(), kCentreHandle);
    ApplyDefaultProperties(port.Get());
    InsertPort(symbol, port.Get());
    SetState(STATE_SNAP_POINT_TOOL);
    SetCursorById(kCursorSnapTool);
    m_view.Invalidate(false, true);
}

void CDController::EndSnapPointPress(WParam, int, int)
{
    ReleaseMouse();
    m_draggedPort = nullptr;
    SetState(STATE_SNAP_POINT_TOOL);
    SetCursorById(kCursorSnapTool);
    m_view.Invalidate(false, true);
}
