#include "diagram/editor/CDController.h"

int CDController::ApplyQuickStyle(const Collection* list, int index)
{
    return m_quickStyles.ApplyQuickStyle(GetDrawing(), list, index);
}
