#pragma once

#include "diagram/editor/CDController.h"

#include "diagram/core/WinMessages.h"

#include "tests/diagram/view/ViewFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace editortest {

using viewtest::MakeRect;

// A rectangle whose control rectangle is dragged through a plain rectangle over it.
class TrackedRect : public CDRectComponent
{
public:
    CDComponent* CreateTracker() override
    {
        auto* tracker = new CDRectComponent;
        tracker->Create(GetControlRect());
        tracker->AddRef(); // the caller's reference
        return tracker;
    }
};

// A controller that notes each handler the dispatch reaches (and, with `runHandlers`
// off, skips it, so that any state can be visited without the gesture moving it on),
// counts the menus asked for, and shows its working fields.
class ProbeController : public CDController
{
public:
    using CDController::CDController;

    bool runHandlers = true;
    std::vector<MouseHandler> reached;
    std::vector<Common::WParam> flagsSeen;
    QPoint pressPointSeen;
    QPoint anchorSeen;
    std::vector<QPoint> menus;
    std::vector<QPoint> cursorInfo;

    int ShowContextMenu(int x, int y) override
    {
        menus.emplace_back(x, y);
        return 1;
    }
    void UpdateCursorInfo(QPoint point) override { cursorInfo.push_back(point); }
    [[nodiscard]] QPoint DragOffset() const { return m_dragOffset; }
    // Replaces the selection without telling anyone.
    void SetSelection(const std::vector<CDComponent*>& components)
    {
        m_selection.RemoveAll();
        for (CDComponent* component : components)
            m_selection.Add(component);
    }
    void SetLastMousePoint(QPoint point) { m_lastMousePoint = point; }

protected:
    bool RunMouseHandler(MouseHandler handler, Common::WParam flags, int x, int y) override
    {
        reached.push_back(handler);
        flagsSeen.push_back(flags);
        pressPointSeen = m_pressPoint;
        anchorSeen = m_anchor;
        return runHandlers ? CDController::RunMouseHandler(handler, flags, x, y) : true;
    }
};

inline ViewControllerFactory ProbeFactory()
{
    return [](CDViewport& view) { return new ProbeController(view); };
}

// The view of the view tests with an editor controller: a CDController unless the
// factory makes another.
class EditorTest : public viewtest::ViewTest
{
protected:
    explicit EditorTest(QSize canvas = QSize(816, 1056), ViewControllerFactory factory = {})
        : ViewTest(
            canvas, factory ? std::move(factory) : [](CDViewport& view) { return new CDController(view); })
        , editor(dynamic_cast<CDController*>(view->GetController()))
        , probe(dynamic_cast<ProbeController*>(editor))
    { }

    // One window message straight to the controller's message map; whether it took it.
    bool Send(Common::MessageId message, Common::WParam wParam, Common::LParam lParam)
    {
        Common::LResult result = 0;
        return editor->OnWndMsg({ message, wParam, lParam }, &result);
    }
    bool Mouse(Common::MessageId message, int x, int y, Common::WParam flags = 0)
    {
        return Send(message, flags, Common::MakePointParam(x, y));
    }

    CDController* editor = nullptr;
    ProbeController* probe = nullptr; // with ProbeFactory()
};

} // namespace editortest
