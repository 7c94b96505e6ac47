#include "diagram/model/CDModel.h"

#include "diagram/components/CDRectComponent.h"

#include "diagram/core/Rect.h"

#include "platform/Archive.h"

#include <benchmark/benchmark.h>

using Common::Rect;
using platform::Archive;

namespace {

constexpr int kCount = 10000;
constexpr int kGrid = 100; // 100 x 100 cells of 50 units

// A drawing of 10,000 rectangles of 40 in a grid, every tenth one 300 wide so that it
// crosses several cell lines of the index.
SmartPtr<CDModel> MakeDrawing()
{
    SmartPtr<CDModel> model(new CDModel);
    model->NewDrawing(false, 0, 0, kGrid * 50, kGrid * 50);
    for (int i = 0; i < kCount; ++i) {
        const int x = (i % kGrid) * 50;
        const int y = (i / kGrid) * 50;
        const SmartPtr<CDComponent> rect(new CDRectComponent);
        rect->Create({ x, y, x + (i % 10 == 0 ? 300 : 40), y + 40 });
        model->AppendChild(rect.Get());
    }
    return model;
}

CDModel& Drawing()
{
    static const SmartPtr<CDModel> drawing = MakeDrawing();
    return *drawing;
}

QPoint PointOf(int step)
{
    return { (step * 37) % (kGrid * 50), (step * 53) % (kGrid * 50) };
}

void BM_ModelHitTest(benchmark::State& state)
{
    CDModel& model = Drawing();
    CDModel::Collection hits;
    int step = 0;
    for (auto _ : state) {
        hits.RemoveAll();
        benchmark::DoNotOptimize(model.HitTest(&hits, PointOf(step++), 3));
    }
}
BENCHMARK(BM_ModelHitTest);

// A rubber band or a repaint of part of the view.
void BM_ModelComponentsInRect(benchmark::State& state)
{
    CDModel& model = Drawing();
    CDModel::Collection found;
    int step = 0;
    for (auto _ : state) {
        const QPoint corner = PointOf(step++);
        found.RemoveAll();
        benchmark::DoNotOptimize(
            model.ComponentsInRect(&found, Rect { corner.x(), corner.y(), corner.x() + 200, corner.y() + 200 }));
    }
}
BENCHMARK(BM_ModelComponentsInRect);

void BM_ModelSave(benchmark::State& state)
{
    CDModel& model = Drawing();
    for (auto _ : state) {
        QByteArray bytes;
        Archive archive(&bytes, Archive::Mode::Store);
        model.Serialize(archive);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ModelSave)->Unit(benchmark::kMillisecond);

void BM_ModelLoad(benchmark::State& state)
{
    QByteArray bytes;
    {
        Archive archive(&bytes, Archive::Mode::Store);
        Drawing().Serialize(archive);
    }
    for (auto _ : state) {
        const SmartPtr<CDModel> model(new CDModel);
        Archive archive(bytes);
        model->Serialize(archive);
        benchmark::DoNotOptimize(model->GetChildCount());
    }
}
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond);

} // namespace
