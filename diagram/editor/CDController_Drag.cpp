// Drags
#include "diagram/editor/CDController.h"

#include "diagram/editor/DrawingStream.h"
#include "diagram/editor/EditPermissions.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDComponent.h"
#include "diagram/core/CDEditProperties.h"

#include <algorithm>

namespace {

template <class Predicate>
CDController::Collection SubsetOf(const CDController::Collection& selection, bool editMode, Predicate allowed)
{
    CDController::Collection subset;
    for (CDComponent* component : selection.Items()) {
        const CDEditProperties* edit = editpermissions::EditBlockOf(component);
        if (editMode || (edit != nullptr && allowed(*edit) && !CDController::IsLayerLocked(component)))
            subset.Add(component);
    }
    return subset;
}

} // namespace

bool CDController::RunDragHandler(MouseHandler handler, WParam flags, int x, int y)
{
    // One case per handler, in the order of the states.
    switch (handler) {
    case MouseHandler::MoveStart:
        BeginMoveOrDragDrop(flags, x, y);
        return true;
    case MouseHandler::MoveDrag:
        OnMoveDrag(flags, x, y);
        return true;
    case MouseHandler::MoveEnd:
        OnMoveEnd(flags, x, y);
        return true;
    default:
        return false;
    }
}

void CDController::PrepareTracking(const Collection& components)
{
    ClearTracking();
    // The copies go through the stream, so they are whole components that share nothing
    // with the drawing.
    DrawingStreamContents copies
        = ReadDrawingStream(WriteDrawingStream(m_anchor, components, StreamDependentsOfState(m_state)));
    m_trackedCopies.assign(copies.components.Items().begin(), copies.components.Items().end());
    m_trackedDependents.assign(copies.dependants.Items().begin(), copies.dependants.Items().end());
    m_tracker->SetComponents(ListComponents(copies.components));
    m_tracker->SetDependants(ListComponents(copies.dependants));
}

bool CDController::DragHasBegun(int x, int y) const
{
    // A distance of 0 still needs the pointer to leave the press point.
    return (QPoint(x, y) - m_pressPoint).manhattanLength() >= std::max(m_startDragDistance, 1);
}

CDController::Collection CDController::GetMovableSubset() const
{
    return SubsetOf(m_selection, IsEditMode(), editpermissions::MoveAllowed);
}

CDController::Collection CDController::GetRotatableSubset() const
{
    return SubsetOf(m_selection, IsEditMode(), editpermissions::RotateAllowed);
}
