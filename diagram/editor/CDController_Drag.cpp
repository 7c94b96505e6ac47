// Drags
#include "diagram/editor/CDController.h"

#include "diagram/editor/DrawingStream.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/components/CDComponent.h"

bool CDController::RunDragHandler(MouseHandler handler, WParam flags, int x, int y)
{
    (void)flags;
    (void)x;
    (void)y;
    switch (handler) {
    // The family's handlers go here, one case each.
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
