// Placement, connectors and snap points
#include "diagram/editor/CDController.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/shapes/CDTextBoxComponent.h"
#include "diagram/view/CDViewport.h"

#include "platform/Archive.h"

#include <algorithm>

namespace {

constexpr int kCursorPlacing = 11033;
// A sizing drag shorter than this on both axes places the component at its made size.
constexpr int kLeastDrawnSize = 2;

} // namespace

bool CDController::RunPlacementHandler(MouseHandler handler, WParam flags, int x, int y)
{
    using H = MouseHandler;
    switch (handler) {
    case H::PlacePrepared:
        PlaceComponentAt(flags, x, y, 1, 1);
        return true;
    case H::PlaceAtPoint:
        PlaceComponentClick(flags, x, y);
        return true;
    case H::CancelPlacement:
        if (m_state == STATE_PLACE_COMPONENT)
            CancelPlaceComponent(flags, x, y);
        else
            CancelInsertComponent(flags, x, y);
        return true;
    case H::PlacementPress:
        InsertDrawButtonDown(flags, x, y);
        return true;
    case H::PlacementDragStartThenDrag:
        BeginInsertDrawDrag(flags, x, y);
        TrackInsertDraw(flags, x, y);
        return true;
    case H::PlacementDrag:
        TrackInsertDraw(flags, x, y);
        return true;
    case H::PlacementClickReleaseThenDragRelease:
        TrackInsertDraw(flags, x, y);
        FinishInsertDraw(flags, x, y);
        return true;
    case H::PlacementDragRelease:
        FinishInsertDraw(flags, x, y);
        return true;
    case H::ConnectorPress:
        ConnectorButtonDown(flags, x, y);
        return true;
    case H::ConnectorMove:
        TrackConnector(flags, x, y);
        return true;
    case H::ConnectorFreeRouteThenCancel:
        m_toolPoints.clear();
        CancelConnector(flags, x, y);
        return true;
    case H::AddRoutePoint:
        AddConnectorVertex(flags, x, y);
        return true;
    case H::ConnectorFinish:
        FinishConnector(flags, x, y);
        return true;
    case H::ConnectorCancel:
        CancelConnector(flags, x, y);
        return true;
    case H::SnapPointToolRelease:
        EndSnapPointPress(flags, x, y);
        return true;
    default:
        return false;
    }
}

void CDController::PlaceComponentAt(WParam, int x, int y, int convertPoint, int centre)
{
    if (const SmartPtr<CDComponent> component = std::move(m_toolComponent)) {
        const QPoint point = convertPoint != 0 ? ToLogical({ x, y }) : QPoint(x, y);
        if (centre != 0)
            component->CenterAt(point.x(), point.y());
        else
            component->MoveTo(point.x(), point.y());
        KeepInsideCanvasOnGrid(component.Get());
        ApplyDefaultProperties(component.Get());
        InsertComponent(component.Get(), 1, nullptr);
    }
    EndTool();
}

void CDController::CancelPlaceComponent(WParam, int, int)
{
    ReleaseMouse();
    m_toolComponent.Release();
    EndTool();
}

int CDController::BeginPlaceComponent(CDComponent* component)
{
    if (!IsEditMode())
        return 0;
    m_toolComponent = component;
    ApplyDefaultProperties(component);
    SetState(STATE_INSERT_CLICK);
    SetCursorById(kCursorPlacing);
    return 1;
}

void CDController::PlaceComponentClick(WParam, int x, int y)
{
    if (const SmartPtr<CDComponent> component = std::move(m_toolComponent)) {
        const QPoint point = ToLogical({ x, y });
        component->CenterAt(point.x(), point.y());
        KeepInsideCanvasOnGrid(component.Get());
        SetPasteAnchorAfterPlacing(*component);
        InsertComponent(component.Get(), 1, nullptr);
    }
    EndTool();
}

int CDController::BeginDrawComponent(CDComponent* component)
{
    if (!IsEditMode())
        return 0;
    m_toolComponent = component;
    SetState(STATE_INSERT_DRAW);
    SetCursorById(kCursorPlacing);
    return 1;
}

void CDController::InsertComponentOfClass(
    const platform::RuntimeClass* componentClass, int width, int height, int typeNameId, int wrapInSymbol)
{
    if (!IsEditMode())
        return;
    SetPendingClass(nullptr, 0);
    platform::Serializable* made
        = componentClass != nullptr && componentClass->create != nullptr ? componentClass->create() : nullptr;
    auto* created = dynamic_cast<CDComponent*>(made);
    if (created == nullptr) {
        delete made;
        return;
    }
    const SmartPtr<CDComponent> component(created);
    if (component->Create({ 0, 0, width, height }) == 0)
        return;
    ApplyDefaultProperties(component.Get());
    if (typeNameId != 0)
        component->SetTypeName(typeNameId);
    SetPendingClass(componentClass, typeNameId);
    const SmartPtr<CDComponent> sized = wrapInSymbol != 0 ? WrapInSymbol(component.Get()) : component;
    if (sized)
        BeginDrawComponent(sized.Get());
}

void CDController::InsertDrawButtonDown(WParam, int, int)
{
    m_rubberBandPoint = m_pressPoint;
    SetState(STATE_INSERT_DRAW_PENDING);
}

void CDController::BeginInsertDrawDrag(WParam, int, int)
{
    CaptureMouse();
    m_anchor = ClampToCanvas(SnapLogical(m_anchor));
    m_pressPoint = ToDevice(m_anchor);
    ShowInsertDrawFeedback(m_pressPoint.x(), m_pressPoint.y());
    SetState(STATE_INSERT_DRAW_DRAGGING);
}

void CDController::TrackInsertDraw(WParam flags, int x, int y)
{
    QPoint point(x, y);
    if (point == m_pressPoint)
        return;
    point = SnapDevice(point);
    EraseInsertDrawFeedback(0);
    if ((flags & Common::MK_SHIFT) != 0)
        point = ConstrainSquare(point);
    ShowInsertDrawFeedback(point.x(), point.y());
}

void CDController::ShowInsertDrawFeedback(int x, int y)
{
    if (!m_toolComponent)
        return;
    m_rubberBandPoint = { x, y };
    QPoint end = ClampToCanvas(ToLogical(m_rubberBandPoint));
    if (end == m_anchor)
        end += QPoint(1, 1);
    const Common::Rect rect { std::min(m_anchor.x(), end.x()), std::min(m_anchor.y(), end.y()),
        std::max(m_anchor.x(), end.x()), std::max(m_anchor.y(), end.y()) };
    m_view.ReportTrackingRect(rect);
    const QPoint device = ToDevice(end);
    m_view.DrawNewShapeFeedback(device);
    // A copy shows the size, so that the component keeps the size it was made with
    // until the release.
    m_tracker->Clear();
    const SmartPtr<CDComponent> copy(m_toolComponent->Clone());
    copy->SetBounds(rect);
    m_trackedCopies.assign(1, copy);
    CDComponentSetTracker::Components shown;
    shown.Add(copy.Get());
    m_tracker->SetComponents(shown);
    m_view.DrawMoveFeedback(m_tracker.get(), 0, 0);
}

void CDController::EraseInsertDrawFeedback(int clear)
{
    if (!m_toolComponent)
        return;
    m_view.EraseFeedback(m_tracker.get());
    if (clear != 0) {
        m_tracker->Clear();
        m_trackedCopies.clear();
    }
}

void CDController::FinishInsertDraw(WParam flags, int x, int y)
{
    ReleaseMouse();
    EraseInsertDrawFeedback(1);
    QPoint device(x, y);
    if ((flags & Common::MK_SHIFT) != 0)
        device = ConstrainSquare(device);
    const QPoint end = ClampToCanvas(SnapLogical(ToLogical(device)));
    const Common::Rect rect { std::min(m_anchor.x(), end.x()), std::min(m_anchor.y(), end.y()),
        std::max(m_anchor.x(), end.x()), std::max(m_anchor.y(), end.y()) };
    const SmartPtr<CDComponent> component = std::move(m_toolComponent);
    SetPendingClass(nullptr, 0);
    Common::Rect bounds;
    if (component) {
        CDRgn region;
        component->RecalcRegion(&region, false);
        if (rect.Width() > kLeastDrawnSize || rect.Height() > kLeastDrawnSize) {
            component->SetBounds(rect);
        } else {
            component->MoveTo(end.x(), end.y());
            KeepInsideCanvasOnGrid(component.Get());
        }
        SetPasteAnchorAfterPlacing(*component);
        const QString caption = QStringLiteral("Insert %1").arg(component->GetTypeName());
        InsertComponent(component.Get(), 1, &caption);
        bounds = component->GetBounds();
    }
    EndTool();
    if (dynamic_cast<CDTextBoxComponent*>(component.Get()) != nullptr) {
        const QPoint editAt = ToDevice({ (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2 });
        BeginTextEdit(flags, editAt.x(), editAt.y());
    }
}

void CDController::CancelInsertComponent(WParam, int, int)
{
    ReleaseMouse();
    EraseInsertDrawFeedback(1);
    m_toolComponent.Release();
    SetPendingClass(nullptr, 0);
    EndTool();
}
