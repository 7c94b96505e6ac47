// The text, clipboard and undo commands. While a text is edited in place, clear, copy,
// cut, paste, select all and undo act on the editor's text instead of the drawing.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditorCommandIds.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/core/CDRuler.h"
#include "diagram/core/SaturatingCast.h"
#include "diagram/view/CDViewport.h"

#include <QTextCursor>

namespace {

// An id of the table without a name, handled and empty.
constexpr int kEmptyCommand = 12069;

// The union of the components' bounds, normalised; empty for none.
Common::Rect UnitedBounds(const CDController::Collection& components)
{
    Common::Rect united;
    for (const CDComponent* component : components.Items())
        united = UnionRects(united, component->GetBounds());
    return united;
}

} // namespace

bool CDController::RunEditCommand(int id)
{
    CDTextCompEdit* editor = GetEditingTextWindow();
    switch (id) {
    case ID_DRAW_FOCUS_NEXT:
        FocusNext();
        return true;
    case ID_DRAW_FOCUS_PREV:
        FocusPrevious();
        return true;
    case ID_DRAW_EDIT_TEXT:
        EditText();
        return true;
    case ID_DRAW_DUPLICATE:
        if (!m_selection.IsEmpty()) {
            RunEditCommand(ID_EDIT_COPY);
            RunEditCommand(ID_EDIT_PASTE);
        }
        return true;
    case ID_DRAW_SELECT_SPECIAL:
    case kEmptyCommand:
        // Hosts may offer them; nothing happens.
        return true;
    case ID_EDIT_CLEAR:
        if (editor != nullptr)
            editor->textCursor().removeSelectedText();
        else
            DeleteComponents(m_selection);
        return true;
    case ID_EDIT_COPY:
        if (editor != nullptr)
            editor->copy();
        else
            CopySelection();
        return true;
    case ID_EDIT_CUT:
        if (editor != nullptr)
            editor->cut();
        else
            CutSelection();
        return true;
    case ID_EDIT_PASTE:
        if (editor != nullptr)
            editor->paste();
        else
            PasteAtAnchor();
        return true;
    case ID_EDIT_SELECT_ALL:
        SelectAll();
        return true;
    case ID_EDIT_UNDO:
        if (editor != nullptr) {
            if (editor->document()->isUndoAvailable())
                editor->undo();
            return true;
        }
        if (m_textEditComponent.Get() != nullptr)
            EndTextEdit();
        UndoCommand();
        return true;
    case ID_EDIT_REDO:
        RedoCommand();
        return true;
    default:
        return false;
    }
}

CDTextCompEdit* CDController::GetEditingTextWindow() const
{
    const CDComponent* text = m_textEditComponent.Get();
    return text != nullptr ? text->GetEditWindow() : nullptr;
}

void CDController::CopySelection()
{
    CopyToClipboard(m_selection);
    // The next paste lands one snap step below and right of the copied components.
    const Common::Rect united = UnitedBounds(m_selection);
    const QSizeF step = SnapSpacingInLogical();
    m_view.SetPasteAnchor({ Common::SaturatingTruncate(united.left + step.width()),
        Common::SaturatingTruncate(united.top + step.height()) });
}

void CDController::CutSelection()
{
    const Common::Rect united = UnitedBounds(m_selection);
    const Collection cut = m_selection;
    CopyToClipboard(cut);
    DeleteComponents(cut);
    m_view.SetPasteAnchor({ united.left, united.top });
}

void CDController::EditText()
{
    if (m_textEditComponent.Get() != nullptr) {
        EndTextEdit();
        return;
    }
    QPoint point;
    if (EditTextTarget(&point) == nullptr)
        return;
    m_view.LPtoDPPoints(&point, 1);
    BeginTextEdit(0, point.x(), point.y());
}

CDComponent* CDController::EditTextTarget(QPoint* logical) const
{
    QWidget* window = m_view.GetWnd();
    if (window == nullptr)
        return nullptr;
    QPoint point = window->mapFromGlobal(m_contextMenuPoint);
    m_view.DPtoLPPoints(&point, 1);
    CDComponent* component = m_view.HitTestComponent(point);
    if (component == nullptr) {
        if (m_selection.IsEmpty())
            return nullptr;
        component = m_selection[0];
        const Common::Rect bounds = component->GetBounds();
        point = { (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2 };
    }
    *logical = point;
    return component;
}
