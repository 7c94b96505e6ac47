#include "diagram/editor/ClickSelection.h"

ClickSelectionResult ApplyClickToSelection(
    Common::CCArray_T<CDComponent*>& selection, CDComponent* component, bool shift, bool ctrl, bool rightButton)
{
    ClickSelectionResult result;
    const int index = selection.Find(component);
    const int last = selection.GetSize() - 1;
    if (selection.GetSize() == 0) {
        selection.Add(component);
        result.changed.Add(component);
    } else if (index < 0 && (shift || ctrl)) {
        result.changed.Add(selection[last]);
        result.changed.Add(component);
        selection.Add(component);
    } else if (index < 0) {
        result.changed = selection;
        result.changed.Add(component);
        selection.RemoveAll();
        selection.Add(component);
    } else if (ctrl) {
        if (index != last) {
            result.changed.Add(selection[last]);
            result.changed.Add(component);
            selection.RemoveAt(index);
            selection.Add(component);
        }
    } else if (rightButton) {
        result.taken = true;
    } else if (shift) {
        selection.RemoveAt(index);
        result.changed.Add(component);
        if (index == last && selection.GetSize() > 0)
            result.changed.Add(selection[selection.GetSize() - 1]);
        result.removed = true;
    } else {
        result.deferSingleSelect = true;
    }
    return result;
}
