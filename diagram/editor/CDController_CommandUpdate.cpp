// The update pass: the enable and check rules of the command table.
#include "diagram/editor/CDController.h"

#include "diagram/editor/DrawingMimeData.h"
#include "diagram/editor/EditPermissions.h"
#include "diagram/editor/EditorCommands.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/model/CDModel.h"
#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/view/CDViewport.h"

#include "platform/CommandUpdate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

using namespace editpermissions;

namespace {

template <class Predicate>
bool AnySelected(const CDController::Collection& selection, Predicate predicate)
{
    return std::any_of(selection.Items().begin(), selection.Items().end(), predicate);
}

template <class Allowed>
bool MayArrange(const CDComponent* component, Allowed allowed)
{
    const CDEditProperties* edit = EditBlockOf(component);
    return edit != nullptr && allowed(*edit) && !CDController::IsLayerLocked(component);
}

} // namespace

bool CDController::UpdateCommand(platform::CommandUpdate& update)
{
    CommandUiState state;
    if (!UpdateCommandUi(update.commandId(), state))
        return false;
    update.enable(state.enabled);
    const EditorCommand* command = FindEditorCommand(update.commandId());
    if (command == nullptr || command->check != CheckRule::None)
        update.setCheck(state.checked ? 1 : 0);
    return true;
}

void CDController::RefreshSelPropsAccessor()
{
    if (m_selPropsAccessor.IsValid() == 0) {
        m_selPropsAccessor.CollectSelection();
        m_selPropsAccessor.SetValid();
    }
}

bool CDController::UpdateEditorCommand(int id, CommandUiState& state) const
{
    const EditorCommand* command = FindEditorCommand(id);
    if (command == nullptr || command->enable == EnableRule::NoHandler || command->enable == EnableRule::Family)
        return false;
    state = { IsEnableRuleMet(command->enable), IsCheckRuleMet(*command) };
    return true;
}

bool CDController::IsEnableRuleMet(EnableRule rule) const
{
    const CDModel* model = GetDrawing();
    int minimumZoom = 0;
    int maximumZoom = 0;
    m_view.GetZoomRange(&minimumZoom, &maximumZoom);
    const Common::ZoomPercent zoom = m_view.GetZoom();
    switch (rule) {
    case EnableRule::NoHandler:
    case EnableRule::Family:
        return false;
    case EnableRule::Always:
        return true;
    case EnableRule::EditMode:
        return IsEditMode();
    case EnableRule::Editable:
        return IsEditable();
    case EnableRule::Grid:
        return IsEditMode() && zoom.x > m_view.GetGridZoomThreshold();
    case EnableRule::NotZoom100:
        return zoom.x != 100 || zoom.y != 100;
    case EnableRule::CanZoomOut:
        return zoom.x > minimumZoom;
    case EnableRule::CanZoomIn:
        return zoom.x < maximumZoom;
    case EnableRule::Group:
        return IsEditable() && m_selection.GetSize() >= 2;
    case EnableRule::Ungroup:
        return IsEditable() && AnySelected(m_selection, [model](const CDComponent* component) {
            return component->IsGroup() && component->GetParent() == model;
        });
    case EnableRule::Rotate:
        return IsRotateRuleMet();
    case EnableRule::Nudge:
        return IsNudgeRuleMet();
    case EnableRule::Arrange:
        return IsArrangeRuleMet();
    case EnableRule::Selected:
        return !m_selection.IsEmpty() && IsEditable();
    case EnableRule::Copy:
        if (const CDTextCompEdit* editor = GetEditingTextWindow())
            return editor->textCursor().hasSelection();
        return IsEditMode() && !m_selection.IsEmpty();
    case EnableRule::Paste: {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return IsEditable() && data != nullptr && OffersEditorData(*data, m_textPasteEnabled != 0, m_metafileEnabled != 0);
    }
    case EnableRule::EditText:
        return IsEditTextRuleMet();
    case EnableRule::HasBackground:
        return model != nullptr && model->GetBackground() != nullptr;
    case EnableRule::Undo:
        if (const CDTextCompEdit* editor = GetEditingTextWindow())
            return editor->document()->isUndoAvailable();
        return IsEditMode() && model->GetUndoCommand() != nullptr;
    case EnableRule::Redo:
        return IsEditMode() && model->GetRedoCommand() != nullptr;
    }
    return false;
}

bool CDController::IsCheckRuleMet(const EditorCommand& command) const
{
    const CDModel* model = GetDrawing();
    switch (command.check) {
    case CheckRule::None:
    case CheckRule::Family:
        return false;
    case CheckRule::EditMode:
        return IsEditMode();
    case CheckRule::Gridlines:
        return m_view.GetGridlines() != 0 && m_view.GetZoom().x > m_view.GetGridZoomThreshold();
    case CheckRule::PageBreaks:
        return m_view.GetPageBoundaries() != 0;
    case CheckRule::SnapToGrid:
        return m_view.GetSnapToGrid() != 0;
    case CheckRule::AngleSnap:
        return m_view.GetAngleSnap() != 0;
    case CheckRule::Rulers:
        return IsRulersChecked();
    case CheckRule::ConnectionPoints:
        return model != nullptr && model->GetConnectionPoints() != 0;
    case CheckRule::States:
        return (m_state >= command.checkFirst && m_state <= command.checkLast) || m_state == command.checkAlso;
    case CheckRule::EditingText:
        return m_textEditComponent.Get() != nullptr;
    }
    return false;
}

bool CDController::IsMovable(const CDComponent* component)
{
    return MayArrange(component, MoveAllowed);
}

bool CDController::IsRotatable(const CDComponent* component)
{
    return MayArrange(component, RotateAllowed);
}

bool CDController::IsNudgeRuleMet() const
{
    if (m_selection.IsEmpty())
        return false;
    if (IsEditMode())
        return true;
    const CDEditProperties* drawing = EditBlockOf(GetDrawing());
    return drawing != nullptr && MoveAllowed(*drawing)
        && AnySelected(m_selection, IsMovable);
}

bool CDController::IsArrangeRuleMet() const
{
    const CDEditProperties* drawing = EditBlockOf(GetDrawing());
    return IsEditMode() && drawing != nullptr && MoveAllowed(*drawing) && m_selection.GetSize() > 1
        && AnySelected(m_selection, IsMovable);
}

bool CDController::IsEditTextRuleMet() const
{
    QPoint point;
    CDComponent* component = EditTextTarget(&point);
    return component != nullptr && dynamic_cast<const CDLinkComponent*>(component) == nullptr
        && !IsReadOnly(component) && !IsReadOnly(GetDrawing())
        && component->HitTestChild(&m_view, point) != nullptr;
}
