// The capture's hot paths: the root-window grab by shared memory and by plain
// XGetImage, and the post-processing effects on a 1920x1080 capture. Run it on an X
// display of 3840x2160 to include the 4K grabs; sizes the screen lacks are skipped.
#include "capture/image/CGDib.h"
#include "platform/x11/Monitors.h"
#include "platform/x11/RootGrab.h"


#include <benchmark/benchmark.h>

namespace {

using Common::CGDib;
using platform::x11::GrabMethod;

// The argument is the grab's width; the height keeps 16:9.
void GrabRoot(benchmark::State& state, GrabMethod method)
{
    const QSize size(int(state.range(0)), int(state.range(0) * 9 / 16));
    const auto root = platform::x11::rootGeometry();
    if (!root) {
        state.SkipWithError("no X display");
        return;
    }
    if (root->width() < size.width() || root->height() < size.height()) {
        state.SkipWithError("the screen is smaller than this grab");
        return;
    }
    const QRect area(QPoint(0, 0), size);
    for (auto _ : state) {
        auto result = platform::x11::grabRoot(area, method);
        if (result.image.isNull()) {
            state.SkipWithError(qPrintable(result.error));
            return;
        }
        benchmark::DoNotOptimize(result.image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * qint64(size.width()) * size.height() * 4);
}
BENCHMARK_CAPTURE(GrabRoot, XShm, GrabMethod::SharedMemory)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrabRoot, XGetImage, GrabMethod::GetImage)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);

// A 1920x1080 capture, or a busy picture of that size where there is no display.
const CGDib& Capture()
{
    static const CGDib capture = [] {
        CGDib dib;
        if (dib.GrabScreen(QRect(0, 0, 1920, 1080)) && dib.GetBitmap().size() == QSize(1920, 1080))
            return dib;
        QImage picture(1920, 1080, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (x ^ y) & 0xFF, (y * 3) & 0xFF));
        dib.SetBitmap(picture);
        return dib;
    }();
    return capture;
}

template <typename Effect> void RunEffect(benchmark::State& state, Effect effect)
{
    for (auto _ : state) {
        state.PauseTiming();
        CGDib dib;
        dib.CopyFrom(Capture(), Capture().GetBitmap().rect()); // a private copy, not a shared one
        state.ResumeTiming();
        if (!effect(dib)) {
            state.SkipWithError("the effect failed");
            return;
        }
        benchmark::DoNotOptimize(dib.GetBitmap().constBits());
    }
}

void Resize(benchmark::State& state)
{
    RunEffect(state, [](CGDib& dib) { return dib.Resize(800, 0); });
}
BENCHMARK(Resize)->Unit(benchmark::kMillisecond);

void Grayscale(benchmark::State& state)
{
    RunEffect(state, [](CGDib& dib) { return dib.ConvertToGrayscale(); });
}
BENCHMARK(Grayscale)->Unit(benchmark::kMillisecond);

void DropShadow(benchmark::State& state)
{
    // the shadow option's defaults
    RunEffect(state, [](CGDib& dib) {
        QSize size;
        QRect offset;
        return dib.ApplyDropShadow(&size, &offset, QColor(0, 0, 0), 50, 100, 16, 16, 0, 0);
    });
}
BENCHMARK(DropShadow)->Unit(benchmark::kMillisecond);

} // namespace
