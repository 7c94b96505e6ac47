#pragma once

#include "diagram/core/CCArray_T.h"

class CDComponent;

// What a click on a selectable component did to the selection.
struct ClickSelectionResult
{
    // The components whose selection state changed, old and new.
    Common::CCArray_T<CDComponent*> changed;
    // A right click on a selected component: nothing changes, yet the press is taken.
    bool taken = false;
    // A plain click on a selected component: the selection shrinks to it on release.
    bool deferSingleSelect = false;
    // Shift took the component out of the selection.
    bool removed = false;
};

// Changes `selection` (in selection order, the last the focus) for a click on
// `component`: Shift or Ctrl add an unselected component, Ctrl makes a selected one the
// last, Shift removes a selected one, a plain click selects only an unselected one and
// defers shrinking to a selected one. Any thread.
[[nodiscard]] ClickSelectionResult ApplyClickToSelection(
    Common::CCArray_T<CDComponent*>& selection, CDComponent* component, bool shift, bool ctrl, bool rightButton);
