#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCursors.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDConnection.h"
#include "diagram/core/CDStyle.h"
#include "diagram/model/CDModel.h"
#include "diagram/model/CapturingController.h"
#include "diagram/view/CDViewport.h"

#include <QCursor>
#include <QWidget>

CDController::CDController(CDViewport& view)
    : m_view(view)
    , m_tracker(std::make_unique<CDComponentSetTracker>())
{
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
    m_toolComponent = nullptr;
    m_controlTracker = nullptr;
    m_heldConnection = nullptr;
    for (CDStyle* style : m_quickStyles.Items())
        style->Release();
    m_quickStyles.RemoveAll();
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
    ClearTracking();
    if (m_state != STATE_POINTER)
        SelectPointerTool();
}

void CDController::OnHandlerException(std::exception_ptr error)
{
    MvcController::OnHandlerException(std::move(error));
    CancelGesture();
}

// Tracking.

void CDController::EraseTrackingFeedback()
{
    m_view.EraseFeedback(m_tracker.get());
}

void CDController::DrawTrackingFeedback()
{
    m_view.DrawTrackerFeedback(m_tracker.get());
}

void CDController::ClearTracking()
{
    // The view draws a shown feedback until told otherwise; it must not outlive the copies.
    m_view.EraseFeedback(m_tracker.get());
    m_tracker->Clear();
    m_trackedCopies.clear();
    m_trackedDependents.clear();
}
