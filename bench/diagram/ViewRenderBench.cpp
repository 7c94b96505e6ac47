// Rendering of the diagram view onto other devices: a bitmap of 10,000 rectangles on a
// 3840 x 2160 canvas at 100 % (while the view is zoomed to 400 %), the same resampled to
// 1920 x 1080, and the resampler alone from 4K to 1080p.
#include "bench/diagram/ViewBenchDrawing.h"

#include "diagram/view/ScaleBitmap.h"

#include "capture/image/CGDib.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize k4K(3840, 2160);
constexpr QSize k1080p(1920, 1080);

CDViewport& SharedView()
{
    static viewbench::Drawing<CDViewport> drawing(k4K, QSize(1600, 1000));
    drawing.view->SetZoom(400, 400);
    return *drawing.view;
}

void BM_RenderToBitmap(benchmark::State& state)
{
    CDViewport& view = SharedView();
    const QSize target = state.range(0) != 0 ? k1080p : QSize();
    for (auto _ : state) {
        Common::CGDib image;
        benchmark::DoNotOptimize(view.RenderToBitmap(image, nullptr, 0, target.width(), target.height()));
    }
}
BENCHMARK(BM_RenderToBitmap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScaleBitmap4KTo1080p(benchmark::State& state)
{
    QImage source(k4K, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ScaleBitmap(source, k1080p.width(), k1080p.height()));
}
BENCHMARK(BM_ScaleBitmap4KTo1080p)->Unit(benchmark::kMillisecond);

} // namespace
