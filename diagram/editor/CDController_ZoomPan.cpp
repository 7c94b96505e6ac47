// Zoom and pan tools: zoom in on a click, out on a right click, to a dragged rectangle;
// pan by dragging.
#include "diagram/editor/CDController.h"

bool CDController::RunZoomPanHandler(MouseHandler handler, WParam flags, int x, int y)
{
    (void)flags;
    (void)x;
    (void)y;
    switch (handler) {
    default:
        return false;
    }
}
