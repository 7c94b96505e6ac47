// One frame of a rectangle tool drag over a drawing of 10,000 rectangles in the finished
// view (rulers, buffer, bars) of 1920 x 1080: the rubber band erased at the last point and
// drawn at the next, then the paint event of what that invalidated, copying the buffer and
// painting the overlay. The band grows and shrinks by a few pixels per frame over most of
// the window, as a drag across the view does.
#include "bench/diagram/ViewBenchDrawing.h"
#include "diagram/editor/TrackingFeedback.h"
#include "diagram/view/CDRulerScrollViewport.h"

#include <QImage>
#include <QRegion>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kWindow(1920, 1080);
constexpr int kRectangleToolDragging = 12;

void BM_RectangleDragFrame(benchmark::State& state)
{
    viewbench::Drawing<CDRulerScrollViewport> drawing(QSize(8000, 6000), kWindow);
    CDRulerScrollViewport& view = *drawing.view;
    view.SetInitialised(true);
    QImage window(kWindow, QImage::Format_RGB32);
    const QPoint press(100, 100);
    QPoint anchor = press;
    view.DPtoLPPoints(&anchor, 1);
    QPoint last = press;
    DrawRubberBand(view, press, anchor, last, kRectangleToolDragging, nullptr);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const int reach = 600 + (frame % 200) * 3;
        const QPoint next(press.x() + reach, press.y() + reach / 2);
        DrawRubberBand(view, press, anchor, last, kRectangleToolDragging, nullptr);
        DrawRubberBand(view, press, anchor, next, kRectangleToolDragging, nullptr);
        last = next;
        Common::Rect pending;
        if (view.GetUpdateRect(pending, false)) {
            const QRegion area(pending.left, pending.top, pending.Width(), pending.Height());
            view.render(&window, area.boundingRect().topLeft(), area, QWidget::RenderFlags());
        }
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_RectangleDragFrame)->Unit(benchmark::kMillisecond);

} // namespace
