// The controller's message map: mouse dispatch by state, keys, cursor and menu requests.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCommandIds.h"
#include "diagram/editor/EditorCursors.h"

#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include "platform/VirtualKeys.h"

#include <QCursor>
#include <QTimerEvent>
#include <QWidget>

using namespace Common;

namespace {

constexpr WParam kKeyFlags = MK_SHIFT | MK_CONTROL;

bool IsMouseMessage(MessageId message)
{
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

} // namespace

bool CDController::OnMessage(const WinMsg& message, LResult&)
{
    if (OnEditorMessage(message))
        return true;
    const MessageId previous = std::exchange(m_previousMessage, message.message);
    TrackHeldKeys(message);
    const QPoint point = PointFromParam(message.lParam);
    switch (message.message) {
    case WM_LBUTTONDOWN:
        DispatchMouse(MouseEvent::LeftPress, message.wParam, point);
        return true;
    case WM_MOUSEMOVE:
        DispatchMouse(MouseEvent::Move, message.wParam, point);
        return true;
    case WM_LBUTTONUP:
        DispatchMouse(MouseEvent::LeftRelease, message.wParam, point);
        return true;
    case WM_LBUTTONDBLCLK:
        DispatchMouse(MouseEvent::DoubleClick, message.wParam, point);
        return true;
    case WM_RBUTTONDOWN:
        DispatchMouse(MouseEvent::RightPress, message.wParam, point);
        return true;
    case WM_RBUTTONUP:
        DispatchMouse(MouseEvent::RightRelease, message.wParam, point);
        return true;
    case WM_KEYDOWN:
        return OnKeyDown(int(message.wParam), LoWord(message.lParam));
    case WM_KEYUP:
        if ((message.wParam == platform::VK_SHIFT || message.wParam == platform::VK_CONTROL)
            && LoWord(message.lParam) == 1) {
            RerunMouseMove();
            return true;
        }
        return false;
    case WM_MOUSELEAVE:
        UpdateCursorInfo({ -1, -1 });
        Default();
        return true;
    case WM_SETCURSOR:
        return OnSetCursor(message.wParam, LoWord(message.lParam));
    case WM_CONTEXTMENU:
        // The request that comes with a right release belongs to the state's handler of
        // that release; only some states ask for a menu there.
        if (previous == WM_RBUTTONUP && !m_menuAllowedAfterRelease)
            return true;
        OnContextMenu(message.wParam, point);
        return true;
    case WM_COMMAND: {
        const int id = LoWord(message.wParam);
        // Code 0xFFFF asks only whether the command is the controller's.
        if (HiWord(message.wParam) == 0xFFFF) {
            CommandUiState ignored;
            return UpdateCommandUi(id, ignored);
        }
        return OnCommand(id);
    }
    case WM_TIMER:
        if (message.wParam != WParam(kAutoScrollTimerId) || !m_autoScrollTimer.isActive())
            return false;
        OnAutoScrollTimer();
        return true;
    default:
        return false;
    }
}

void CDController::DispatchMouse(MouseEvent event, WParam flags, QPoint device)
{
    const MouseDispatch entry = MouseDispatchFor(m_state, event);
    switch (event) {
    case MouseEvent::LeftPress:
        m_pressPoint = device;
        m_deferredSingleSelect = false;
        m_anchor = device;
        m_view.DPtoLPPoints(&m_anchor, 1);
        break;
    case MouseEvent::LeftRelease:
        KillAutoScrollTimer();
        break;
    case MouseEvent::Move:
        m_lastMousePoint = device;
        break;
    case MouseEvent::DoubleClick: {
        CDModel* model = GetDrawing();
        if (model == nullptr || model->IsEditMode() == 0)
            return;
        break;
    }
    case MouseEvent::RightRelease:
        m_menuAllowedAfterRelease = entry.handler == MouseHandler::ContextMenu;
        break;
    case MouseEvent::RightPress:
        break;
    }
    RunMouseHandler(entry.handler, flags, device.x(), device.y());
    if (event == MouseEvent::Move) {
        UpdateCursorInfo(device);
        UpdateAutoScrollTimer(entry.drag, device);
    }
}

bool CDController::RunMouseHandler(MouseHandler handler, WParam flags, int x, int y)
{
    switch (FamilyOf(handler)) {
    case HandlerFamily::None:
        return false;
    case HandlerFamily::Core:
        // The menu request follows the release as its own message (WM_CONTEXTMENU).
        return true;
    case HandlerFamily::Selection:
        return RunSelectionHandler(handler, flags, x, y);
    case HandlerFamily::Drag:
        return RunDragHandler(handler, flags, x, y);
    case HandlerFamily::DrawingTool:
        return RunToolHandler(handler, flags, x, y);
    case HandlerFamily::Placement:
        return RunPlacementHandler(handler, flags, x, y);
    case HandlerFamily::ZoomPan:
        return RunZoomPanHandler(handler, flags, x, y);
    }
    return false;
}

void CDController::TrackHeldKeys(const WinMsg& message)
{
    if (IsMouseMessage(message.message)) {
        m_heldKeys = message.wParam & kKeyFlags;
        return;
    }
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP)
        return;
    WParam flag = 0;
    if (message.wParam == platform::VK_SHIFT)
        flag = MK_SHIFT;
    else if (message.wParam == platform::VK_CONTROL)
        flag = MK_CONTROL;
    if (message.message == WM_KEYDOWN)
        m_heldKeys |= flag;
    else
        m_heldKeys &= ~flag;
}

void CDController::RerunMouseMove()
{
    DispatchMouse(MouseEvent::Move, m_heldKeys, m_lastMousePoint);
}

bool CDController::OnKeyDown(int key, int repeatCount)
{
    switch (quint32(key)) {
    case platform::VK_TAB:
        // Tab order belongs to the focus commands.
        return OnCommand((m_heldKeys & MK_SHIFT) != 0 ? ID_DRAW_FOCUS_PREV : ID_DRAW_FOCUS_NEXT);
    case platform::VK_SHIFT:
    case platform::VK_CONTROL:
        if (repeatCount != 1)
            return false;
        RerunMouseMove();
        return true;
    case platform::VK_ESCAPE:
        EndControlRectEdit();
        // A drag goes on: only the tools that wait for a press return to the pointer.
        if (m_state == STATE_ROTATE_TOOL || m_state == STATE_ZOOM_TOOL || m_state == STATE_PAN_TOOL
            || m_state == STATE_FORMAT_PAINTER) {
            SetState(STATE_POINTER);
            SetCursorById(IDC_ARROW);
        }
        return true;
    case platform::VK_PRIOR:
        m_view.ScrollPageBack(1);
        m_view.Invalidate(true, false);
        return true;
    case platform::VK_NEXT:
        m_view.ScrollPageForward(1);
        m_view.Invalidate(true, false);
        return true;
    default:
        return false;
    }
}

bool CDController::OnSetCursor(WParam window, int hitTest)
{
    SetResult(0);
    QWidget* host = GetWindow();
    if (host == nullptr || window != WindowHandleOf(host) || hitTest != HTCLIENT || m_cursorId == 0)
        return false;
    const QPoint cursor = host->mapFromGlobal(QCursor::pos());
    if (!host->rect().contains(cursor))
        return false;
    host->setCursor(EditorCursor(m_cursorId));
    SetResult(1);
    return true;
}

void CDController::OnContextMenu(WParam, QPoint screen)
{
    QWidget* window = GetWindow();
    if (window == nullptr)
        return;
    if (screen == QPoint(-1, -1)) {
        // Asked from the keyboard: at the mouse when it is over the window, else near
        // the window's top-left corner.
        screen = QCursor::pos();
        if (!window->window()->frameGeometry().contains(screen))
            screen = window->mapToGlobal(QPoint(100, 100));
    }
    m_contextMenuPoint = screen;
    ShowContextMenu(screen.x(), screen.y());
}

void CDController::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_autoScrollTimer.timerId())
        return MvcController::timerEvent(event);
    // A Qt event handler: nothing may leave it.
    try {
        OnWndMsg({ WM_TIMER, WParam(kAutoScrollTimerId), 0 }, nullptr);
    } catch (...) {
        CancelGesture();
    }
}
