// A capture of 3840 x 2160 pixels from the request for its preview to the first paint of
// the preview window: the frame with ribbon, drawing, view and status bar is made,
// shown in a 1920 x 1080 window (so the capture opens fitted), and painted once.
#include "preview/CSwPreviewWnd.h"

#include "capture/image/CGDib.h"

#include "platform/SyncEvent.h"

#include <QImage>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_PreviewRequestToFirstPaint(benchmark::State& state)
{
    QImage pixels(3840, 2160, QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    Common::CGDib capture;
    capture.SetBitmap(pixels);
    platform::SyncEvent continueEvent;
    platform::SyncEvent cancelEvent;
    const PreviewSession session { &capture, &continueEvent, &cancelEvent, QStringLiteral("Screen Shot 1") };
    for (auto _ : state) {
        CSwPreviewWnd frame(session, {});
        if (!frame.CreatePreview()) {
            state.SkipWithError("the preview could not be created");
            return;
        }
        frame.resize(1920, 1080);
        frame.show();
        const QPixmap painted = frame.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_PreviewRequestToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
