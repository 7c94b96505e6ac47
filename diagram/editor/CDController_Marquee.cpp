// The rubber band that selects what it covers, Select All and clearing the selection.
#include "diagram/editor/CDController.h"

#include "diagram/editor/EditPermissions.h"

#include "diagram/components/CDBspNode.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDComponentOrderedSet.h"
#include "diagram/components/CDTextCompEdit.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include <algorithm>
#include <unordered_set>

using namespace Common;
using namespace editpermissions;

namespace {

Rect Normalized(QPoint a, QPoint b)
{
    return { std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y()) };
}

} // namespace

void CDController::ClearSelection()
{
    Collection changed = m_selection;
    EmptySelection();
    NotifySelectionChanged(changed);
}

void CDController::OnMarqueeStart(WParam, int, int)
{
    CaptureMouse();
    SetState(STATE_MARQUEE);
    m_rubberBandPoint = m_pressPoint;
    DrawTrackingFeedback();
}

void CDController::OnMarqueeDrag(WParam flags, int x, int y)
{
    EraseTrackingFeedback();
    m_rubberBandPoint = (flags & MK_SHIFT) != 0 ? ConstrainSquare({ x, y }) : QPoint(x, y);
    DrawTrackingFeedback();
}

Rect CDController::OnMarqueeEnd(WParam flags, int x, int y)
{
    CDModel* model = GetDrawing();
    if (!IsEditMode())
        return {};
    ReleaseMouse();
    QPoint release = (flags & MK_SHIFT) != 0 ? ConstrainSquare({ x, y }) : QPoint(x, y);
    EraseTrackingFeedback();
    m_view.DPtoLPPoints(&release, 1);
    const Rect rect = Normalized(m_anchor, release);

    if (CDComponent* ctrlRect = m_ctrlRectComponent.Get()) {
        const Rect bounds = ctrlRect->GetBounds();
        const QPoint corner(
            std::clamp(release.x(), bounds.left, bounds.right), std::clamp(release.y(), bounds.top, bounds.bottom));
        const Rect inner = Normalized(m_anchor, corner);
        ctrlRect->SetControlRect(inner.left, inner.top, inner.right, inner.bottom);
        Collection invalid;
        invalid.Add(ctrlRect);
        m_view.InvalidateComponents(invalid);
        m_view.ReportTrackingRect(inner);
        SetState(STATE_POINTER);
        return rect;
    }

    Collection found;
    if (m_marqueeMode == 0) {
        if (const CDBspNode* root = model->GetIndex().GetRoot()) {
            BspResultSet inside;
            root->QueryEnclosed(&inside, rect);
            for (CDComponent* component : inside)
                found.Add(component);
            CDComponentOrderedSet::SortRange(found, 0, found.GetSize() - 1);
        }
    } else if (m_marqueeMode == 1) {
        model->ComponentsInRect(&found, rect);
    }
    Collection changed;
    if (CDComponent* last = GetLastSelected())
        changed.Add(last);
    // The selection holds each component once: those already in it stay where they are.
    std::unordered_set<const CDComponent*> selected(m_selection.Items().begin(), m_selection.Items().end());
    for (CDComponent* component : found.Items()) {
        if (!BothAllow(component, model, CanSelect) || IsLayerLocked(component) || !selected.insert(component).second)
            continue;
        m_selection.Add(component);
        changed.Add(component);
    }
    if (changed.GetSize() > 0)
        NotifySelectionChanged(changed);
    else
        m_view.ReportSelectionRect(m_selection);
    SetState(STATE_POINTER);
    return rect;
}

void CDController::SelectAll()
{
    if (CDComponent* edited = m_textEditComponent.Get()) {
        if (CDTextCompEdit* editor = edited->GetEditWindow(); editor != nullptr && editor->isVisible()) {
            editor->selectAll();
            editor->ensureCursorVisible();
            return;
        }
    }
    CDModel* model = GetDrawing();
    if (!IsEditMode())
        return;
    Collection changed;
    std::unordered_set<const CDComponent*> selected(m_selection.Items().begin(), m_selection.Items().end());
    for (const SmartPtr<CDComponent>& child : model->GetChildren().Items()) {
        CDComponent* component = child.Get();
        if (!BothAllow(component, model, CanSelect) || !selected.insert(component).second)
            continue;
        m_selection.Add(component);
        changed.Add(component);
    }
    if (changed.GetSize() > 0)
        NotifySelectionChanged(changed);
    SetState(STATE_POINTER);
}
