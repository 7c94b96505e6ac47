// The mode, view and zoom commands and the drawing tools' commands.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCommandIds.h"
#include "diagram/editor/EditorCursorIds.h"

#include "diagram/core/CDRuler.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDRulerScrollViewport.h"
#include "diagram/view/CDViewport.h"

#include "platform/WaitCursor.h"

namespace {

constexpr QPoint kViewCentre(CDViewport::kCentre, CDViewport::kCentre);

struct ToolCommand
{
    int id;
    int state;
    int cursorId;
};

constexpr ToolCommand kToolCommands[] = {
    { ID_DRAW_TOOL_RECTANGLE, STATE_RECT_TOOL, 11024 },
    { ID_DRAW_TOOL_CURVE, STATE_CURVE_TOOL, 11026 },
    { ID_DRAW_TOOL_CLOSED_CURVE, STATE_CLOSED_CURVE_TOOL, 11027 },
    { ID_DRAW_TOOL_ELLIPSE, STATE_ELLIPSE_TOOL, 11028 },
    { ID_DRAW_TOOL_LINE, STATE_LINE_TOOL, 11029 },
    { ID_DRAW_TOOL_POLYLINE, STATE_POLYLINE_TOOL, 11030 },
    { ID_DRAW_TOOL_POLYGON, STATE_POLYGON_TOOL, 11031 },
    { ID_DRAW_TOOL_TEXT_BOX, STATE_TEXTBOX_TOOL, 11025 },
    { ID_DRAW_TOOL_SNAP_POINT, STATE_SNAP_POINT_TOOL, 11020 },
};

bool IsStripShown(const CDRulerComponent* strip)
{
    int visible = 0;
    return strip != nullptr && strip->GetIntValue(Common::PROP_VISIBLE, &visible) && visible != 0;
}

} // namespace

bool CDController::RunViewCommand(int id)
{
    for (const ToolCommand& tool : kToolCommands) {
        if (tool.id == id) {
            SetState(tool.state);
            SetCursorById(tool.cursorId);
            // Snap points show only in their tool, so the view is drawn again at once.
            if (tool.state == STATE_SNAP_POINT_TOOL)
                m_view.Invalidate(false, true);
            return true;
        }
    }
    CDModel* model = GetDrawing();
    switch (id) {
    case ID_DRAW_EDIT_MODE:
        ToggleEditMode();
        return true;
    case ID_DRAW_VIEW_GRID:
        m_view.SetGridlines(m_view.GetGridlines() != 0 ? 0 : 1);
        m_view.Invalidate(true, false);
        return true;
    case ID_DRAW_VIEW_PAGE_BREAKS:
        m_view.SetPageBoundaries(m_view.GetPageBoundaries() != 0 ? 0 : 1);
        m_view.Invalidate(true, false);
        return true;
    case ID_DRAW_SNAP_TO_GRID:
        m_view.SetSnapToGrid(m_view.GetSnapToGrid() != 0 ? 0 : 1);
        return true;
    case ID_DRAW_ANGLE_SNAP:
        m_view.SetAngleSnap(m_view.GetAngleSnap() != 0 ? 0 : 1);
        return true;
    case ID_DRAW_VIEW_RULERS:
        if (auto* rulers = RulerViewOf(m_view)) {
            for (int which : { 1, 2 }) {
                CDRulerComponent* strip = which == 1 ? rulers->GetHorzRuler() : rulers->GetVertRuler();
                if (strip != nullptr)
                    rulers->SetRulerVisible(which, !IsStripShown(strip));
            }
        }
        m_view.Invalidate(true, false);
        return true;
    case ID_DRAW_VIEW_CONNECTION_POINTS:
        if (model != nullptr)
            model->SetConnectionPoints(model->GetConnectionPoints() == 0 ? 1 : 0);
        m_view.Invalidate(true, false);
        return true;
    case ID_DRAW_REFRESH: {
        const platform::WaitCursor wait;
        m_view.Invalidate(true, false);
        return true;
    }
    case ID_DRAW_ZOOM_100:
        m_view.ZoomAbout(100, kViewCentre);
        UpdateTextEditor();
        m_view.Invalidate(true, false);
        return true;
    case ID_DRAW_ZOOM_OUT:
        m_view.ZoomOut(kViewCentre);
        m_view.Invalidate(true, false);
        return true;
    case ID_DRAW_ZOOM_IN:
        m_view.ZoomIn(kViewCentre);
        m_view.Invalidate(true, false);
        return true;
    default:
        return false;
    }
}

void CDController::ToggleEditMode()
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return;
    if (model->IsEditMode() != 0) {
        ClearSelection();
        if (m_view.GetGridlines() != 0) {
            m_view.SetGridlines(0);
            m_view.Invalidate(true, false);
        }
        SetState(STATE_ZOOM_TOOL);
        SetCursorById(kCursorZoomTool);
        m_view.Invalidate(true, false);
    } else {
        SelectPointerTool();
    }
    model->SetEditMode(model->IsEditMode() != 0 ? 0 : 1);
}

bool CDController::IsRulersChecked() const
{
    const auto* rulers = RulerViewOf(m_view);
    if (rulers == nullptr)
        return false;
    if (const CDRulerComponent* horizontal = rulers->GetHorzRuler())
        return IsStripShown(horizontal);
    return IsStripShown(rulers->GetVertRuler());
}

CDRulerWrapper_T<CDViewport>* CDController::RulerViewOf(CDViewport& view)
{
    return dynamic_cast<CDRulerWrapper_T<CDViewport>*>(&view);
}
