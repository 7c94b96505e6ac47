// The editor's selection over a drawing of 10,000 rectangles on a canvas of 8000 x 6000
// units in a 1600 x 1000 view: Select All from an empty selection, and deleting the
// whole selection followed by the Undo that puts it back.
#include "diagram/editor/CDController.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kComponents = 10000;
constexpr QSize kCanvas(8000, 6000);
constexpr QSize kView(1600, 1000);

struct Drawing
{
    Drawing()
    {
        CDController::InstallViewFactory();
        model->NewDrawing(false, 0, 0, kCanvas.width(), kCanvas.height());
        for (int i = 0; i < kComponents; ++i) {
            SmartPtr<CDComponent> rect(new CDRectComponent);
            const int x = (i * 797) % (kCanvas.width() - 60);
            const int y = (i * 331) % (kCanvas.height() - 40);
            rect->Create({ x, y, x + 20 + i % 40, y + 10 + i % 30 });
            model->AppendChild(rect.Get());
        }
        view = std::make_unique<CDViewport>();
        view->SetModel(model.Get());
        view->Create(view.get(), nullptr);
        view->resize(kView);
        view->SetViewportRect({ 0, 0, kView.width(), kView.height() });
        view->OnInitialUpdate();
        controller = dynamic_cast<CDController*>(view->GetController());
        CDViewport::SetControllerFactory({});
    }
    ~Drawing() { view.reset(); }

    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<CDViewport> view;
    CDController* controller = nullptr;
};

Drawing& SharedDrawing()
{
    static Drawing drawing;
    return drawing;
}

void BM_SelectAll(benchmark::State& state)
{
    CDController& controller = *SharedDrawing().controller;
    for (auto _ : state) {
        state.PauseTiming();
        controller.ClearSelection();
        state.ResumeTiming();
        controller.SelectAll();
        benchmark::DoNotOptimize(controller.GetSelection().GetSize());
    }
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

void BM_DeleteAllThenUndo(benchmark::State& state)
{
    Drawing& drawing = SharedDrawing();
    CDController& controller = *drawing.controller;
    for (auto _ : state) {
        state.PauseTiming();
        controller.ClearSelection();
        controller.SelectAll();
        const CDController::Collection all = controller.GetSelection();
        state.ResumeTiming();
        controller.DeleteComponents(all);
        controller.UndoCommand();
        benchmark::DoNotOptimize(drawing.model->GetChildCount());
    }
}
BENCHMARK(BM_DeleteAllThenUndo)->Unit(benchmark::kMillisecond);

} // namespace
