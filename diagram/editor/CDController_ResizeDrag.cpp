// The resize drag (states 8 and 9): a size handle scales the selection, or the control
// tracker of a component in control-rectangle mode, about the opposite handle or the
// centre.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditPermissions.h"
#include "diagram/editor/ResizeFactors.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDRectComponent.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

namespace {

Common::Rect UnionOfBounds(const CDController::Collection& components)
{
    Common::Rect bounds {};
    for (const CDComponent* component : components.Items())
        bounds = UnionRects(bounds, component->GetBounds());
    return bounds;
}

bool Contains(const Common::Rect& outer, const Common::Rect& inner)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top
        && inner.bottom <= outer.bottom;
}

bool ForbidsStretching(const CDComponent* component)
{
    const CDEditProperties* edit = editpermissions::EditBlockOf(component);
    return edit != nullptr && edit->GetFlag(Common::PROP_CAN_STRETCH - Common::PROP_EDIT) == 0;
}

// In control-rectangle mode the tracker stands in for the pressed component.
bool ScalesControlTracker(const CDComponent* hit, const CDComponent* controlTracker)
{
    return controlTracker != nullptr && hit == controlTracker;
}

} // namespace

void CDController::OnResizeStart(WParam flags, int x, int y)
{
    if (!DragHasBegun(x, y))
        return;
    const bool controlRect = m_hitComponent != nullptr && m_hitComponent == m_ctrlRectComponent.Get();
    if (controlRect) {
        m_dragSet.RemoveAll();
        CDComponent* tracker = m_hitComponent->CreateTracker();
        if (tracker == nullptr) {
            SetState(STATE_POINTER);
            SetCursorById(IDC_ARROW);
            return;
        }
        // The tracker comes with the caller's reference, which the control tracker keeps.
        m_controlTracker = tracker;
        tracker->Release();
        m_hitComponent = tracker;
        m_dragSet.Add(m_hitComponent);
    }
    CaptureMouse();
    m_keepAspect = ForbidsStretching(m_hitComponent);
    const Common::Rect bounds = m_hitComponent != nullptr ? m_hitComponent->GetRegionBounds() : Common::Rect {};
    m_anchor = ClampToCanvas(GetHandleAnchor(bounds, m_handleIndex));
    m_pressPoint = ToDevice(ClampToCanvas(ToLogical(m_pressPoint)));
    if (!controlRect)
        m_dragSet = GetScalableSubset();
    PrepareTracking(m_dragSet);
    m_startSize = QSize(bounds.Width(), bounds.Height());
    m_scaleX = 1.0f;
    m_scaleY = 1.0f;
    m_scaleHandle = kScaleAboutCentre;
    m_view.DrawScaleFeedback(m_tracker.get(), 1.0f, 1.0f, kScaleAboutCentre);
    SetState(STATE_RESIZING);
    OnResizeDrag(flags, x, y);
    if (m_autoScrollMargin > 0)
        m_autoScrollTimer.start(kAutoScrollPeriod, this);
}

void CDController::OnResizeDrag(WParam flags, int x, int y)
{
    const bool aboutCentre = (flags & Common::MK_CONTROL) != 0;
    const QPoint point = ClampToCanvas(SnapLogical(ToLogical({ x, y })));
    ResizeFactors factors = ResizeFactorsFor(
        { m_handleIndex, m_anchor, point, m_startSize, aboutCentre, (flags & Common::MK_SHIFT) != 0, m_keepAspect });
    if (factors.sx == m_scaleX && factors.sy == m_scaleY && factors.fixedPoint == m_scaleHandle)
        return;

    if (aboutCentre || m_keepAspect) {
        // Scaled about its centre, what is resized must stay inside the canvas (inside the
        // component itself in control-rectangle mode); otherwise the resize ends here.
        CDComponent* controlRect
            = ScalesControlTracker(m_hitComponent, m_controlTracker.Get()) ? m_ctrlRectComponent.Get() : nullptr;
        Collection resized;
        if (controlRect != nullptr)
            resized.Add(m_hitComponent);
        const Common::Rect bounds = UnionOfBounds(controlRect != nullptr ? resized : m_selection);
        const QPoint centre = GetHandleAnchor(bounds, kScaleAboutCentre);
        SmartPtr<CDComponent> probe(new CDRectComponent);
        probe->Create(bounds);
        probe->Scale(factors.sx, factors.sy, float(centre.x()), float(centre.y()));
        const CDModel* model = GetDrawing();
        const Common::Rect limit = controlRect != nullptr ? controlRect->GetBounds()
            : model != nullptr                            ? model->GetBounds()
                                                          : Common::Rect {};
        if (!Contains(limit, GetNormalizedBounds(*probe.Get()))) {
            OnResizeEnd(flags, x, y);
            return;
        }
    }

    m_view.EraseFeedback(m_tracker.get());
    m_tracker->LimitScale(&factors.sx, &factors.sy, factors.fixedPoint);
    factors.sx = UsableScaleFactor(factors.sx, m_scaleX);
    factors.sy = UsableScaleFactor(factors.sy, m_scaleY);
    m_view.DrawScaleFeedback(m_tracker.get(), factors.sx, factors.sy, factors.fixedPoint);
    m_scaleX = factors.sx;
    m_scaleY = factors.sy;
    m_scaleHandle = factors.fixedPoint;
}

void CDController::OnResizeEnd(WParam, int, int)
{
    m_view.EraseFeedback(m_tracker.get());
    ClearTracking();
    ReleaseMouse();
    if (ScalesControlTracker(m_hitComponent, m_controlTracker.Get())) {
        // The control tracker is no part of the drawing: it is scaled directly, outside
        // the undo history, and only its new rectangle is kept.
        if (CDModel* model = GetDrawing())
            model->ScaleComponents(&m_dragSet, m_scaleX, m_scaleY, m_scaleHandle);
        m_hitComponent = m_ctrlRectComponent.Get();
        TakeControlRectFromDragSet();
    } else {
        ScaleComponents(m_dragSet, m_scaleX, m_scaleY, m_scaleHandle);
    }
    SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);
    m_dragSet.RemoveAll();
}
