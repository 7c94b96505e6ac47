#include "bench/diagram/RectGridDrawing.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/commands/CDMoveCommand.h"
#include "diagram/commands/CDPropertyCommand.h"

#include "diagram/model/CDModel.h"

#include "diagram/core/CDProperty.h"
#include "diagram/core/PropertyIds.h"

#include <benchmark/benchmark.h>

namespace {

using benchsupport::MakeRectGridDrawing;

template <class Command> void AddAll(CDModel& model, Command& command)
{
    for (const SmartPtr<CDComponent>& child : model.GetChildren().Items())
        command.AddComponent(child.Get());
}

// Dragging the whole of a large drawing and taking it back.
void BM_MoveDoAndUndo(benchmark::State& state)
{
    const SmartPtr<CDModel> model = MakeRectGridDrawing(int(state.range(0)));
    CDMoveCommand command(model.Get());
    AddAll(*model, command);
    for (auto _ : state) {
        command.SetOffset(5, 5);
        command.Execute();
        command.Unexecute();
    }
}
BENCHMARK(BM_MoveDoAndUndo)->Arg(10000)->Unit(benchmark::kMillisecond);

// A value set on every component of a large drawing, and taken back.
void BM_PropertyDoAndUndo(benchmark::State& state)
{
    const SmartPtr<CDModel> model = MakeRectGridDrawing(int(state.range(0)));
    CDPropertyCommand command(model.Get());
    AddAll(*model, command);
    command.SetProperty(new CDIntProperty(Common::PROP_LAYER_FLAGS, 1));
    for (auto _ : state) {
        command.Execute();
        command.Unexecute();
    }
}
BENCHMARK(BM_PropertyDoAndUndo)->Arg(10000)->Unit(benchmark::kMillisecond);

// One resize step of the drag outline of many copies.
void BM_ScaleAllStep(benchmark::State& state)
{
    const SmartPtr<CDModel> model = MakeRectGridDrawing(int(state.range(0)));
    CDComponentSetTracker::Components copies;
    std::vector<SmartPtr<CDComponent>> held;
    for (const SmartPtr<CDComponent>& child : model->GetChildren().Items()) {
        held.emplace_back(child->Clone());
        copies.Add(held.back().Get());
    }
    CDComponentSetTracker tracker;
    tracker.SetComponents(copies);
    float factor = 1.0f;
    for (auto _ : state) {
        factor = factor > 2.0f ? 1.1f : factor + 0.1f;
        tracker.ClearFeedback();
        tracker.ScaleAll(nullptr, factor, factor, 0);
    }
}
BENCHMARK(BM_ScaleAllStep)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
