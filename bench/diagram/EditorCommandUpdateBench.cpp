// The editor's command update pass with 10,000 components selected: every command of the
// table asks its rules, and the selection accessor, stale after the selection changed, is
// collected once on the way.
#include "bench/diagram/RectGridDrawing.h"

#include "diagram/editor/CDController.h"
#include "diagram/editor/EditorCommands.h"

#include "diagram/view/CDViewport.h"

#include "platform/CommandUpdate.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSelected = 10000;

struct SelectedDrawing
{
    SelectedDrawing()
    {
        CDController::InstallViewFactory();
        view = std::make_unique<CDViewport>();
        view->SetModel(model.Get());
        view->Create(view.get(), nullptr);
        view->resize(1600, 1000);
        view->SetViewportRect({ 0, 0, 1600, 1000 });
        view->OnInitialUpdate();
        controller = dynamic_cast<CDController*>(view->GetController());
        CDViewport::SetControllerFactory({});
        controller->SelectAll();
    }
    ~SelectedDrawing() { view.reset(); }

    SmartPtr<CDModel> model = benchsupport::MakeRectGridDrawing(kSelected);
    std::unique_ptr<CDViewport> view;
    CDController* controller = nullptr;
};

// One pass over the whole table, as a menu or ribbon runs it before it shows.
int UpdateAll(CDController& controller)
{
    int enabled = 0;
    for (const EditorCommand& command : EditorCommands()) {
        platform::CommandUpdate update(command.id);
        if (controller.UpdateCommand(update) && update.isEnabled())
            ++enabled;
    }
    return enabled;
}

// After a change of the selection: the accessor's collection and every rule.
void BM_UpdatePassAfterSelectionChange(benchmark::State& state)
{
    SelectedDrawing drawing;
    for (auto _ : state) {
        drawing.controller->GetSelPropsAccessor().Invalidate();
        benchmark::DoNotOptimize(UpdateAll(*drawing.controller));
    }
    state.SetItemsProcessed(state.iterations() * kSelected);
}
BENCHMARK(BM_UpdatePassAfterSelectionChange)->Unit(benchmark::kMillisecond);

// A pass with nothing changed: the rules alone, the accessor still valid.
void BM_UpdatePassUnchanged(benchmark::State& state)
{
    SelectedDrawing drawing;
    UpdateAll(*drawing.controller);
    for (auto _ : state)
        benchmark::DoNotOptimize(UpdateAll(*drawing.controller));
}
BENCHMARK(BM_UpdatePassUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
