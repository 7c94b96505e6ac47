#pragma once

#include "diagram/editor/CDController.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/components/SelectionHandleSize.h"
#include "diagram/core/WinMessages.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include "tests/support/FixedDisplayMetrics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace editortest {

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

    int ShowContextMenu(int x, int y) override
    {
        menus.emplace_back(x, y);
        return 1;
    }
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

// A rectangle at (x, y) of that size, not yet in a drawing.
inline SmartPtr<CDComponent> MakeRect(int x, int y, int width, int height)
{
    SmartPtr<CDComponent> rect(new CDRectComponent);
    rect->Create({ x, y, x + width, y + height });
    return rect;
}

// A view of 400 x 300 pixels over a drawing of `canvas`, at 96 dpi and a small icon of
// 16 pixels, after its initial update, with the controller the factory makes (a
// CDController unless told otherwise).
class EditorTest : public ::testing::Test
{
protected:
    explicit EditorTest(QSize canvas = QSize(816, 1056), ViewControllerFactory factory = {})
    {
        SetSmallIconWidth(16);
        if (factory)
            CDViewport::SetControllerFactory(std::move(factory));
        else
            CDController::InstallViewFactory();
        model->NewDrawing(false, 0, 0, canvas.width(), canvas.height());
        view = std::make_unique<CDViewport>();
        view->SetModel(model.Get());
        EXPECT_TRUE(view->Create(view.get(), nullptr));
        view->resize(400, 300);
        view->SetViewportRect({ 0, 0, 400, 300 });
        view->OnInitialUpdate();
        controller = dynamic_cast<CDController*>(view->GetController());
        probe = dynamic_cast<ProbeController*>(controller);
    }
    ~EditorTest() override
    {
        view.reset();
        CDViewport::SetControllerFactory({});
    }

    CDComponent* Add(int x, int y, int width, int height)
    {
        const SmartPtr<CDComponent> rect = MakeRect(x, y, width, height);
        EXPECT_TRUE(model->AppendChild(rect.Get()));
        return rect.Get();
    }

    // Forgets what the view was asked to repaint so far.
    void ValidateAllOfView() { view->ValidateDeviceRect({ -10000, -10000, 10000, 10000 }); }

    // One window message straight to the controller's message map; whether it took it.
    bool Send(Common::MessageId message, Common::WParam wParam, Common::LParam lParam)
    {
        Common::LResult result = 0;
        return controller->OnWndMsg({ message, wParam, lParam }, &result);
    }
    bool Mouse(Common::MessageId message, int x, int y, Common::WParam flags = 0)
    {
        return Send(message, flags, Common::MakePointParam(x, y));
    }

    testsupport::FixedDisplayMetrics metrics;
    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<CDViewport> view;
    CDController* controller = nullptr;
    ProbeController* probe = nullptr; // with ProbeFactory()
};

} // namespace editortest
