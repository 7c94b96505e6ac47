// The rotate drag (states 4 and 5): the selection turns about the centre of the pressed
// component, in 15-degree steps with Shift or the view's angle snap.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCursorIds.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/view/CDViewport.h"

namespace {

// Tenths of a degree in one snapped step.
constexpr int kAngleStep = 150;

} // namespace

void CDController::OnRotateStart(WParam flags, int x, int y)
{
    if (!DragHasBegun(x, y))
        return;
    CaptureMouse();
    m_dragSet = GetRotatableSubset();
    PrepareTracking(m_dragSet);
    const Common::Rect bounds = m_hitComponent != nullptr ? m_hitComponent->GetRegionBounds() : Common::Rect {};
    m_rotationCentre = GetHandleAnchor(bounds, 8);
    const QPoint point = ToLogical({ x, y });
    m_startAngle = GetSegmentAngle(m_rotationCentre.x(), m_rotationCentre.y(), point.x(), point.y());
    m_angleDelta = 0;
    m_view.DrawRotateFeedback(m_tracker.get(), 0);
    SetCursorById(kCursorRotatePending);
    SetState(STATE_ROTATING);
    OnRotateDrag(flags, x, y);
}

void CDController::OnRotateDrag(WParam flags, int x, int y)
{
    const QPoint point = ToLogical({ x, y });
    int delta = GetSegmentAngle(m_rotationCentre.x(), m_rotationCentre.y(), point.x(), point.y()) - m_startAngle;
    // The division truncates toward zero, so a turn short of one step either way is none.
    if ((flags & Common::MK_SHIFT) != 0 || m_view.GetAngleSnap() != 0)
        delta = delta / kAngleStep * kAngleStep;
    if (delta == m_angleDelta)
        return;
    m_view.EraseFeedback(m_tracker.get());
    m_view.DrawRotateFeedback(m_tracker.get(), delta);
    m_angleDelta = delta;
}

void CDController::OnRotateEnd(WParam, int, int)
{
    m_view.EraseFeedback(m_tracker.get());
    ClearTracking();
    ReleaseMouse();
    RotateComponents(m_dragSet, m_angleDelta);
    SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);
    m_dragSet.RemoveAll();
}
