#pragma once

#include "diagram/view/CDViewport.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/model/CDModel.h"

#include "bench/support/BenchViewController.h"

#include <memory>

// The drawing the view benchmarks work on: 10,000 rectangles spread over a canvas, shown
// by a view of the given type in a window of the given size, 100 of them selected.
namespace viewbench {

inline constexpr int kComponents = 10000;

template <class View> struct Drawing
{
    Drawing(QSize canvas, QSize window)
    {
        CDViewport::SetControllerFactory([](CDViewport&) { return new BenchViewController; });
        model->NewDrawing(false, 0, 0, canvas.width(), canvas.height());
        for (int i = 0; i < kComponents; ++i) {
            SmartPtr<CDComponent> rect(new CDRectComponent);
            const int x = (i * 797) % (canvas.width() - 60);
            const int y = (i * 331) % (canvas.height() - 40);
            rect->Create({ x, y, x + 20 + i % 40, y + 10 + i % 30 });
            model->AppendChild(rect.Get());
        }
        view = std::make_unique<View>();
        view->SetModel(model.Get());
        view->Create(view.get(), nullptr);
        view->resize(window);
        view->SetViewportRect({ 0, 0, window.width(), window.height() });
        view->OnInitialUpdate();
        auto* controller = dynamic_cast<BenchViewController*>(view->GetController());
        for (int i = 0; i < 100; ++i)
            controller->selection.Add(model->GetChild(i * 97));
        CDViewport::SetControllerFactory({});
    }
    ~Drawing() { view.reset(); }

    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<View> view;
};

} // namespace viewbench
