// The controller's command map and the commands of the pointer, rotation, format-painter
// and control-points tools.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCommandIds.h"
#include "diagram/editor/EditorCursorIds.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include <algorithm>

namespace {

bool InRange(int state, int first, int last)
{
    return state >= first && state <= last;
}

} // namespace

bool CDController::OnCommand(int id)
{
    return RunToolCommand(id) || RunZoomPanCommand(id) || RunConnectorCommand(id) || RunLabelCommand(id)
        || RunViewCommand(id) || RunArrangeCommand(id) || RunEditCommand(id);
}

bool CDController::UpdateCommandUi(int id, CommandUiState& state)
{
    RefreshSelPropsAccessor();
    return UpdateToolCommand(id, state) || UpdateZoomPanCommand(id, state) || UpdateConnectorCommand(id, state)
        || UpdateLabelCommand(id, state) || UpdateEditorCommand(id, state);
}

bool CDController::IsEditMode() const
{
    const CDModel* model = GetDrawing();
    return model != nullptr && model->IsEditMode() != 0;
}

bool CDController::IsEditable() const
{
    const CDModel* model = GetDrawing();
    return IsEditMode() && model->IsReadOnly() == 0;
}

bool CDController::IsRotateRuleMet() const
{
    const CDModel* model = GetDrawing();
    if (!IsEditMode() || m_selection.IsEmpty())
        return false;
    const auto* edit = dynamic_cast<const CDEditProperties*>(model->FindProperty(Common::PROP_EDIT, false));
    return edit != nullptr && edit->IsRotateAllowed()
        && std::any_of(m_selection.Items().begin(), m_selection.Items().end(), IsRotatable);
}

bool CDController::RunToolCommand(int id)
{
    switch (id) {
    case ID_DRAW_TOOL_POINTER:
        SetState(STATE_POINTER);
        SetCursorById(IDC_ARROW);
        return true;
    case ID_DRAW_TOOL_ROTATE:
        SetState(STATE_ROTATE_TOOL);
        SetCursorById(kCursorRotateTool);
        return true;
    case ID_DRAW_FORMAT_PAINTER:
        if (m_state == STATE_FORMAT_PAINTER) {
            SetState(STATE_POINTER);
            SetCursorById(IDC_ARROW);
        } else {
            SetState(STATE_FORMAT_PAINTER);
            SetCursorById(kCursorPainter);
        }
        return true;
    case ID_DRAW_TOOL_CONTROL_POINTS:
        m_controlPointsMode = m_controlPointsMode != 0 ? 0 : 1;
        m_view.InvalidateComponents(m_selection);
        return true;
    default:
        return false;
    }
}

bool CDController::UpdateToolCommand(int id, CommandUiState& state) const
{
    switch (id) {
    case ID_DRAW_TOOL_POINTER:
        state = { IsEditMode(), InRange(m_state, STATE_POINTER, STATE_MARQUEE) };
        return true;
    case ID_DRAW_TOOL_ROTATE:
        state = { IsRotateRuleMet(), InRange(m_state, STATE_ROTATE_TOOL, STATE_ROTATING) };
        return true;
    case ID_DRAW_FORMAT_PAINTER:
        state = { IsEditMode() && m_selection.GetSize() == 1, m_state == STATE_FORMAT_PAINTER };
        return true;
    case ID_DRAW_TOOL_CONTROL_POINTS:
        state = { IsEditMode() && m_selection.GetSize() == 1 && CanEditControlPoints(m_selection.Items().back()),
            m_controlPointsMode != 0 };
        return true;
    default:
        return false;
    }
}
