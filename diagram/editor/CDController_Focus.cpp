// Tab-order navigation among the drawing's top-level components that carry a tab stop
// and a tab index (window components).
#include "diagram/editor/CDController.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDWndComponent.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include <QApplication>

#include <vector>

namespace {

struct TabStop
{
    CDComponent* component;
    int index;
};

std::vector<TabStop> TabStopsOf(const CDModel& model)
{
    std::vector<TabStop> stops;
    for (const SmartPtr<CDComponent>& child : model.GetChildren().Items()) {
        int tabStop = 0;
        int index = 0;
        if (child->GetIntValue(Common::PROP_TABSTOP, &tabStop) && tabStop != 0
            && child->GetIntValue(Common::PROP_TABINDEX, &index))
            stops.push_back({ child.Get(), index });
    }
    return stops;
}

// Among the stops `accepted` takes, the one with the smallest index (`smallest`) or the
// largest, the first in child order among equals or, with `lastOfEquals`, the last.
template <class Accepted>
CDComponent* Pick(const std::vector<TabStop>& stops, Accepted accepted, bool smallest, bool lastOfEquals)
{
    const TabStop* best = nullptr;
    for (const TabStop& stop : stops) {
        if (!accepted(stop.index))
            continue;
        if (best == nullptr || (smallest ? stop.index < best->index : stop.index > best->index)
            || (lastOfEquals && stop.index == best->index))
            best = &stop;
    }
    return best != nullptr ? best->component : nullptr;
}

} // namespace

void CDController::FocusNext()
{
    MoveFocus(true);
}

void CDController::FocusPrevious()
{
    MoveFocus(false);
}

void CDController::MoveFocus(bool forward)
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return;
    const bool editMode = IsEditMode();
    CDComponent* current = m_focusComponent;
    if (!editMode) {
        current = model->FindWndComponent(QApplication::focusWidget());
        m_focusComponent = nullptr;
    }
    int currentIndex = -1;
    if (current == nullptr || !current->GetIntValue(Common::PROP_TABINDEX, &currentIndex))
        currentIndex = -1;

    const std::vector<TabStop> stops = TabStopsOf(*model);
    CDComponent* result = nullptr;
    if (forward) {
        result = Pick(stops, [&](int c) { return c > currentIndex; }, true, false);
        if (result == nullptr)
            result = Pick(stops, [&](int c) { return c <= currentIndex; }, true, true);
    } else {
        result = Pick(stops, [&](int c) { return c < currentIndex && c > -1; }, false, false);
        if (result == nullptr)
            result = Pick(stops, [&](int c) { return c >= currentIndex; }, false, true);
    }
    if (result == nullptr)
        return;

    if (!editMode) {
        if (auto* window = dynamic_cast<CDWndComponent*>(result))
            window->SetFocus();
        return;
    }
    m_focusComponent = result;
    m_selection.RemoveAll();
    m_selection.Add(result);
    // No selection notice goes out, but the shared values now belong to another selection.
    m_selPropsAccessor.Invalidate();
    m_view.Invalidate(true, false);
}
