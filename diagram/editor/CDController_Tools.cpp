// Drawing tools
#include "diagram/editor/CDController.h"

bool CDController::RunToolHandler(MouseHandler handler, WParam flags, int x, int y)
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
