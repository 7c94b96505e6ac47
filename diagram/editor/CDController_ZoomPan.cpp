// Zoom and pan tools: zoom in on a click, out on a right click, to a dragged rectangle;
// pan by dragging. Also the zoom commands and the controller's own zoom levels.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCommandIds.h"
#include "diagram/editor/EditorCursorIds.h"

#include "diagram/components/CDComponent.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include <algorithm>

namespace {

constexpr int IDC_ZOOM_RECT = 11003;
constexpr int IDC_PAN_GRAB = 11004;
constexpr int IDC_PAN_TOOL = 11005;
// A zoom rectangle narrower or lower than this (logical units) is a click.
constexpr int kSmallestZoomRect = 5;

} // namespace

bool CDController::RunZoomPanHandler(MouseHandler handler, WParam flags, int x, int y)
{
    switch (handler) {
    case MouseHandler::ZoomButtonDown:
        OnZoomButtonDown(flags, x, y);
        return true;
    case MouseHandler::ZoomRectStartThenDrag:
        OnZoomRectStart(flags, x, y);
        OnZoomRectDrag(flags, x, y);
        return true;
    case MouseHandler::ZoomRectDrag:
        OnZoomRectDrag(flags, x, y);
        return true;
    case MouseHandler::ZoomRectEnd:
        OnZoomRectEnd(flags, x, y);
        return true;
    case MouseHandler::ZoomClick:
        OnZoomClick(flags, x, y);
        return true;
    case MouseHandler::ZoomOutClick:
        OnZoomOutClick(flags, x, y);
        return true;
    case MouseHandler::PanButtonDown:
        OnPanButtonDown(flags, x, y);
        return true;
    case MouseHandler::PanDrag:
        OnPanDrag(flags, x, y);
        return true;
    case MouseHandler::PanEnd:
        OnPanEnd(flags, x, y);
        return true;
    default:
        return false;
    }
}

void CDController::OnZoomButtonDown(WParam, int x, int y)
{
    m_pressPoint = { x, y };
    SetState(STATE_ZOOM_TOOL_PENDING);
}

void CDController::OnZoomRectStart(WParam, int, int)
{
    CaptureMouse();
    DrawRubberBand(m_pressPoint);
    SetCursorById(IDC_ZOOM_RECT);
    SetState(STATE_ZOOM_TOOL_RECT);
}

void CDController::OnZoomRectDrag(WParam, int x, int y)
{
    DrawRubberBand(m_rubberBandPoint);
    DrawRubberBand({ x, y });
}

void CDController::OnZoomRectEnd(WParam, int x, int y)
{
    ReleaseMouse();
    QPoint corners[2] { m_pressPoint, { x, y } };
    m_view.DPtoLPPoints(corners, 2);
    const Common::Rect rect { std::min(corners[0].x(), corners[1].x()), std::min(corners[0].y(), corners[1].y()),
        std::max(corners[0].x(), corners[1].x()), std::max(corners[0].y(), corners[1].y()) };
    // Erased where it was last drawn: the release may come at another point than the
    // last move, and a repaint does not take an outline away.
    DrawRubberBand(m_rubberBandPoint);
    if (rect.Width() < kSmallestZoomRect || rect.Height() < kSmallestZoomRect) {
        m_view.ZoomIn(QPoint(x, y));
    } else {
        m_view.ZoomToRect(rect);
        m_view.Invalidate(true, false);
    }
    SetCursorById(kCursorZoomTool);
    SetState(STATE_ZOOM_TOOL);
}

void CDController::OnZoomClick(WParam, int x, int y)
{
    m_view.ZoomIn(QPoint(x, y));
    m_view.Invalidate(true, false);
    SetState(STATE_ZOOM_TOOL);
}

void CDController::OnZoomOutClick(WParam, int x, int y)
{
    m_view.ZoomOut(QPoint(x, y));
    m_view.Invalidate(true, false);
    SetState(STATE_ZOOM_TOOL);
}

void CDController::OnPanButtonDown(WParam, int x, int y)
{
    SetState(STATE_PAN_TOOL_PENDING);
    SetCursorById(IDC_PAN_GRAB);
    m_rubberBandPoint = { x, y };
    CaptureMouse();
}

void CDController::OnPanDrag(WParam, int x, int y)
{
    QPoint points[2] { m_rubberBandPoint, { x, y } };
    m_view.DPtoLPPoints(points, 2);
    SetState(STATE_PAN_TOOL_DRAGGING);
    // The drawing follows the mouse.
    m_view.ScrollBy(points[0].x() - points[1].x(), points[0].y() - points[1].y());
    m_view.Invalidate(false, true);
    m_rubberBandPoint = { x, y };
}

void CDController::OnPanEnd(WParam, int, int)
{
    ReleaseMouse();
    SetState(STATE_PAN_TOOL);
    SetCursorById(IDC_PAN_TOOL);
}

void CDController::SetZoomLevel(int percent)
{
    percent = std::clamp(percent, m_zoomLevels.front(), m_zoomLevels.back());
    m_view.SetZoom(percent, percent);
    if (!m_selection.IsEmpty()) {
        m_view.ScrollToComponents(m_selection);
    } else {
        const Common::Rect visible = m_view.GetVisibleLogicalRect();
        m_view.ScrollBy(-visible.left, -visible.top);
    }
    m_view.Invalidate(true, false);
}

// Commands.

bool CDController::RunZoomPanCommand(int id)
{
    switch (id) {
    case ID_DRAW_TOOL_PAN:
        SetState(STATE_PAN_TOOL);
        SetCursorById(IDC_PAN_TOOL);
        return true;
    case ID_DRAW_TOOL_ZOOM:
        SetState(STATE_ZOOM_TOOL);
        SetCursorById(kCursorZoomTool);
        return true;
    case ID_DRAW_ZOOM_TO_FIT:
        if (CDModel* model = GetDrawing()) {
            Collection children;
            for (const SmartPtr<CDComponent>& child : model->GetChildren().Items())
                children.Add(child.Get());
            m_view.ZoomToComponents(children);
        }
        m_view.Invalidate(true, false);
        return true;
    case ID_DRAW_ZOOM_TO_SELECTION:
        m_view.ZoomToComponents(m_selection);
        m_view.Invalidate(true, false);
        return true;
    case ID_DRAW_FIT_TO_WINDOW:
    case ID_DRAW_PAGE_WIDTH: {
        const QSize canvas = CanvasSize();
        // A rectangle one unit wide or high fits the other side only.
        if (id == ID_DRAW_PAGE_WIDTH || canvas.height() < canvas.width())
            m_view.ZoomToRect({ 0, 0, canvas.width(), 1 });
        else
            m_view.ZoomToRect({ 0, 0, 1, canvas.height() });
        m_view.Invalidate(true, false);
        return true;
    }
    default:
        return false;
    }
}

bool CDController::UpdateZoomPanCommand(int id, CommandUiState& state) const
{
    switch (id) {
    case ID_DRAW_TOOL_PAN:
        state = { true, m_state >= STATE_PAN_TOOL && m_state <= STATE_PAN_TOOL_DRAGGING };
        return true;
    case ID_DRAW_TOOL_ZOOM:
        state = { true, m_state >= STATE_ZOOM_TOOL && m_state <= STATE_ZOOM_TOOL_RECT };
        return true;
    case ID_DRAW_ZOOM_TO_FIT: {
        const CDModel* model = GetDrawing();
        state = { IsEditMode() && model != nullptr && !model->GetChildren().IsEmpty(), false };
        return true;
    }
    case ID_DRAW_ZOOM_TO_SELECTION: {
        const CDModel* model = GetDrawing();
        state = { IsEditMode() && !m_selection.IsEmpty() && model != nullptr && model->IsReadOnly() == 0, false };
        return true;
    }
    case ID_DRAW_FIT_TO_WINDOW:
    case ID_DRAW_PAGE_WIDTH:
        state = { true, false };
        return true;
    default:
        return false;
    }
}

QSize CDController::CanvasSize() const
{
    const CDModel* model = GetDrawing();
    if (model == nullptr)
        return {};
    const Common::Rect bounds = model->GetBounds();
    return { bounds.Width(), bounds.Height() };
}
