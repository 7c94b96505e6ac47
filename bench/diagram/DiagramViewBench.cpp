// The diagram view's hot paths on a drawing of 10,000 rectangles on a canvas of
// 8000 x 6000 units: one paint of a 1600 x 1000 view (desk, grid, components and the
// handles of 100 selected ones), 100,000 component hit tests, and the adaptive grid
// alone at 25 % and 1200 %; the finished view with rulers, buffer and bars in a
// 1920 x 1080 window: zoom steps, line scrolls and a full buffered repaint.
#include "diagram/view/CDRulerScrollViewport.h"
#include "diagram/view/CDViewport.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/model/CDModel.h"

#include "platform/gdi/GdiDc.h"

#include "bench/support/BenchViewController.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kComponents = 10000;
constexpr QSize kCanvas(8000, 6000);
constexpr QSize kView(1600, 1000);

template <class View> struct Drawing
{
    explicit Drawing(QSize size)
    {
        CDViewport::SetControllerFactory([](CDViewport&) { return new BenchViewController; });
        model->NewDrawing(false, 0, 0, kCanvas.width(), kCanvas.height());
        for (int i = 0; i < kComponents; ++i) {
            SmartPtr<CDComponent> rect(new CDRectComponent);
            const int x = (i * 797) % (kCanvas.width() - 60);
            const int y = (i * 331) % (kCanvas.height() - 40);
            rect->Create({ x, y, x + 20 + i % 40, y + 10 + i % 30 });
            model->AppendChild(rect.Get());
        }
        view = std::make_unique<View>();
        view->SetModel(model.Get());
        view->Create(view.get(), nullptr);
        view->resize(size);
        view->SetViewportRect({ 0, 0, size.width(), size.height() });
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

Drawing<CDViewport>& SharedDrawing()
{
    static Drawing<CDViewport> drawing(kView);
    return drawing;
}

CDRulerScrollViewport& SharedScrollView()
{
    static Drawing<CDRulerScrollViewport> drawing(QSize(1920, 1080));
    drawing.view->SetInitialised(true);
    return *drawing.view;
}

void BM_PaintView(benchmark::State& state)
{
    CDViewport& view = *SharedDrawing().view;
    view.SetZoom(100, 100);
    QImage image(kView, QImage::Format_RGB32);
    for (auto _ : state) {
        platform::gdi::GdiDc dc(&image);
        Common::CGraphicsContext context(&dc);
        view.PrepareDC(&context);
        view.Draw(&context, view.GetVisibleLogicalRect());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintView)->Unit(benchmark::kMillisecond);

void BM_HitTestComponents(benchmark::State& state)
{
    CDViewport& view = *SharedDrawing().view;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 100000; ++i) {
            const QPoint point(int(qint64(i) * 7919 % kCanvas.width()), int(qint64(i) * 104729 % kCanvas.height()));
            found += view.HitTestComponent(point) != nullptr ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_HitTestComponents)->Unit(benchmark::kMillisecond);

void BM_AdaptiveGrid(benchmark::State& state)
{
    CDViewport& view = *SharedDrawing().view;
    const int zoom = int(state.range(0));
    view.SetZoom(zoom, zoom);
    QImage image(kView, QImage::Format_RGB32);
    for (auto _ : state) {
        platform::gdi::GdiDc dc(&image);
        Common::CGraphicsContext context(&dc);
        view.PrepareDC(&context);
        view.DrawAdaptiveGrid(&context, view.GetVisibleLogicalRect());
        benchmark::DoNotOptimize(image.constBits());
    }
    view.SetZoom(100, 100);
}
BENCHMARK(BM_AdaptiveGrid)->Arg(25)->Arg(1200)->Unit(benchmark::kMillisecond);

// One zoom step in or out about the centre, buffer and bars following.
void BM_ScrollViewZoomAbout(benchmark::State& state)
{
    CDRulerScrollViewport& view = SharedScrollView();
    int step = 0;
    for (auto _ : state)
        view.ZoomAbout(++step % 2 == 0 ? 100 : 150, QPoint(960, 540));
    view.SetZoom(100, 100);
}
BENCHMARK(BM_ScrollViewZoomAbout)->Unit(benchmark::kMillisecond);

// A line scroll there and back, each re-rendering the buffer.
void BM_ScrollViewScrollBy(benchmark::State& state)
{
    CDRulerScrollViewport& view = SharedScrollView();
    view.ScrollBy(2000, 2000);
    int step = 0;
    for (auto _ : state) {
        const int delta = ++step % 2 == 0 ? 10 : -10;
        view.ScrollBy(delta, delta);
        view.Invalidate(true, false);
    }
}
BENCHMARK(BM_ScrollViewScrollBy)->Unit(benchmark::kMillisecond);

void BM_ScrollViewBufferedRepaint(benchmark::State& state)
{
    CDRulerScrollViewport& view = SharedScrollView();
    for (auto _ : state) {
        view.Invalidate(true, false);
        benchmark::DoNotOptimize(view.GetBuffer()->constBits());
    }
}
BENCHMARK(BM_ScrollViewBufferedRepaint)->Unit(benchmark::kMillisecond);

} // namespace
