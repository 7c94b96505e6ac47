#include "diagram/editor/CDController.h"

#include "diagram/editor/CDDropTarget.h"
#include "diagram/editor/EditorCursors.h"
#include "diagram/editor/ShiftConstraints.h"
#include "diagram/editor/TrackingFeedback.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/model/CDModel.h"
#include "diagram/model/CapturingController.h"
#include "diagram/view/CDViewport.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

CDController::CDController(CDViewport& view)
    : m_view(view)
    , m_tracker(std::make_unique<CDComponentSetTracker>())
    , m_startDragDistance(QApplication::startDragDistance())
{
    m_selPropsAccessor.SetController(this);
    m_state = -1;
    SetState(STATE_POINTER);
}

CDController::~CDController()
{
    KillAutoScrollTimer();
    if (Common::GetCapturingController() == this)
        Common::SetCapturingController(nullptr);
    m_textEditComponent = nullptr;
    m_ctrlRectComponent = nullptr;
    ReleasePreparedLink();
    m_toolComponent = nullptr;
    m_controlTracker = nullptr;
    m_heldConnection = nullptr;
    ClearTracking();
}

void CDController::InstallViewFactory()
{
    CDViewport::SetControllerFactory([](CDViewport& view) { return new CDController(view); });
}

bool CDController::Create(QWidget* window, Common::CMvcVisualComponent* viewport)
{
    if (!MvcController::Create(window, viewport))
        return false;
    SetModel(m_view.GetModel());
    m_quickStyles.Build();
    RegisterDropTarget();
    // Hover cursors and the vertex tools follow the pointer with no button held.
    m_view.setMouseTracking(true);
    return true;
}

CDModel* CDController::GetDrawing() const
{
    return dynamic_cast<CDModel*>(GetModel());
}

// State.

int CDController::SetState(int state)
{
    const int old = std::exchange(m_state, state);
    m_selPropsAccessor.Invalidate();
    if (old == STATE_SNAP_POINT_TOOL)
        m_view.Invalidate(false, true);
    return old;
}

int CDController::SelectPointerTool()
{
    const int old = SetState(STATE_POINTER);
    SetCursorById(IDC_ARROW);
    if (m_controlPointsMode != 0) {
        m_controlPointsMode = 0;
        m_view.InvalidateComponents(m_selection);
    }
    return old;
}

// Cursors and the mouse.

void CDController::SetCursorById(int id)
{
    m_cursorId = id;
    if (QWidget* window = GetWindow())
        OnSetCursor(Common::WindowHandleOf(window), Common::HTCLIENT);
}

void CDController::CaptureMouse()
{
    Common::MvcController* holder = Common::GetCapturingController();
    if (holder != nullptr && holder != this) {
        if (auto* other = dynamic_cast<CDController*>(holder))
            other->ReleaseMouse();
    }
    // Qt holds the pointer for the widget from press to release; the record routes the
    // messages of a drag that leaves the view to this controller.
    Common::SetCapturingController(this);
}

void CDController::ReleaseMouse()
{
    Common::SetCapturingController(nullptr);
}

// Hooks and the view's face.

int CDController::ShowContextMenu(int, int)
{
    return 1;
}

void CDController::CancelGesture()
{
    KillAutoScrollTimer();
    ReleaseMouse();
    HideConnectionTarget();
    ReleasePreparedLink();
    // A dragged link end goes back to what it was joined to.
    HideLinkTarget();
    GiveBackHeldConnection();
    m_draggedPort = nullptr;
    m_view.EraseShapeFeedback();
    ClearTracking();
    m_dragSet.RemoveAll();
    m_controlTracker = nullptr;
    if (m_state != STATE_POINTER)
        SelectPointerTool();
}

void CDController::OnHandlerException(std::exception_ptr error)
{
    MvcController::OnHandlerException(std::move(error));
    CancelGesture();
}

// Tracking.

bool CDController::ToggleShapeOutline()
{
    const QPoint point = m_rubberBandPoint;
    switch (m_state) {
    case STATE_MARQUEE:
    case STATE_RECT_TOOL_TRACKING:
    case STATE_TEXTBOX_TOOL_TRACKING:
    case STATE_CUSTOM_TOOL_TRACKING:
        ::DrawRubberBand(m_view, m_pressPoint, m_anchor, point, m_state, m_ctrlRectComponent.Get());
        return true;
    case STATE_LINE_TOOL_TRACKING:
        DrawLineFeedback(m_view, m_pressPoint, m_anchor, point);
        return true;
    case STATE_POLYLINE_TOOL_TRACKING:
    case STATE_CONNECTOR_ROUTE:
        DrawPolylineFeedback(m_view, m_toolPoints, point);
        return true;
    case STATE_POLYGON_TOOL_TRACKING:
        DrawPolygonFeedback(m_view, m_toolPoints, point);
        return true;
    case STATE_CURVE_TOOL_TRACKING:
    case STATE_CLOSED_CURVE_TOOL_TRACKING:
        DrawCurveFeedback(m_view, m_toolPoints, point);
        return true;
    case STATE_ELLIPSE_TOOL_TRACKING:
        DrawEllipseFeedback(m_view, m_pressPoint, m_anchor, point);
        return true;
    default:
        return false;
    }
}

void CDController::EraseTrackingFeedback()
{
    if (!ToggleShapeOutline())
        m_view.EraseFeedback(m_tracker.get());
}

void CDController::DrawTrackingFeedback()
{
    if (!ToggleShapeOutline())
        m_view.DrawTrackerFeedback(m_tracker.get());
}

void CDController::DrawRubberBand(QPoint point)
{
    m_rubberBandPoint = point;
    ::DrawRubberBand(m_view, m_pressPoint, m_anchor, point, m_state, m_ctrlRectComponent.Get());
}

QPoint CDController::ConstrainSquare(QPoint point) const
{
    return ::ConstrainSquare(m_pressPoint, point);
}

QPoint CDController::ConstrainAxis(QPoint anchor, QPoint point) const
{
    return ::ConstrainAxis(anchor, point);
}

void CDController::ClearTracking()
{
    // The view draws a shown feedback until told otherwise; it must not outlive the copies.
    m_view.EraseFeedback(m_tracker.get());
    m_tracker->Clear();
    m_trackedCopies.clear();
    m_trackedDependents.clear();
}
