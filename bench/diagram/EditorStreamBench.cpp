#include "diagram/editor/DrawingStream.h"
#include "diagram/editor/PastePlacement.h"

#include "diagram/commands/CDComponentSetTracker.h"
#include "diagram/model/CDModel.h"

#include "bench/diagram/RectGridDrawing.h"

#include <benchmark/benchmark.h>

namespace {

// A drawing of `count` rectangles in a grid, and all of them listed.
struct Drawing
{
    explicit Drawing(int count)
        : model(benchsupport::MakeRectGridDrawing(count))
    {
        for (int i = 0; i < model->GetChildCount(); ++i)
            all.Add(model->GetChild(i));
    }
    SmartPtr<CDModel> model;
    Common::CCArray_T<CDComponent*> all;
};

// Copy: the stream of a large selection.
void BM_CopyStream(benchmark::State& state)
{
    const Drawing drawing(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDrawingStream({ 0, 0 }, drawing.all, StreamDependents::None));
}
BENCHMARK(BM_CopyStream)->Arg(10000)->Unit(benchmark::kMillisecond);

// Paste: reading the stream back and placing the copies at an anchor.
void BM_PasteStream(benchmark::State& state)
{
    const Drawing drawing(int(state.range(0)));
    const QByteArray stream = WriteDrawingStream({ 0, 0 }, drawing.all, StreamDependents::None);
    for (auto _ : state) {
        DrawingStreamContents read = ReadDrawingStream(stream);
        DetachPastedComponents(&read);
        benchmark::DoNotOptimize(MovePastedComponents(*drawing.model, { 30, 30 }, ListComponents(read.components)));
    }
}
BENCHMARK(BM_PasteStream)->Arg(10000)->Unit(benchmark::kMillisecond);

// The tracking copies a move drag makes of a large selection.
void BM_TrackingCopies(benchmark::State& state)
{
    const Drawing drawing(int(state.range(0)));
    for (auto _ : state) {
        const DrawingStreamContents copies
            = ReadDrawingStream(WriteDrawingStream({ 0, 0 }, drawing.all, StreamDependents::Move));
        CDComponentSetTracker tracker;
        tracker.SetComponents(ListComponents(copies.components));
        tracker.SetDependants(ListComponents(copies.dependants));
        tracker.Clear();
    }
}
BENCHMARK(BM_TrackingCopies)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
