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

namespace editortest {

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
};

} // namespace editortest
