// The editor controller over a drawing of 10,000 rectangles in a view of 1920 x 1080: a
// mouse move as the pointer tool gets it (the cursor message, then the move, which runs the
// hover handler), and a whole marquee gesture (press, twenty moves that grow the rectangle
// across the view, release). Messages go through the controller's map as the view hands
// them on, so the numbers include whatever the hover and marquee handlers do.
#include "bench/diagram/ViewBenchDrawing.h"
#include "diagram/editor/CDController.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Common;

constexpr QSize kWindow(1920, 1080);

struct EditorDrawing : viewbench::Drawing<CDViewport>
{
    EditorDrawing()
        : Drawing(QSize(8000, 6000), kWindow)
    {
        controller = new CDController(*view);
        view->SetController(controller, true);
        controller->Create(view.get(), view.get());
    }

    void Send(MessageId message, WParam wParam, LParam lParam)
    {
        LResult result = 0;
        controller->OnWndMsg({ message, wParam, lParam }, &result);
    }

    CDController* controller = nullptr;
};

void BM_HoverMove(benchmark::State& state)
{
    EditorDrawing drawing;
    const WParam cursorParam = MakeLong(HTCLIENT, int(WM_MOUSEMOVE));
    int step = 0;
    for (auto _ : state) {
        ++step;
        const int x = (step * 37) % kWindow.width();
        const int y = (step * 23) % kWindow.height();
        drawing.Send(WM_SETCURSOR, WindowHandleOf(drawing.view.get()), cursorParam);
        drawing.Send(WM_MOUSEMOVE, 0, MakePointParam(x, y));
    }
    benchmark::DoNotOptimize(drawing.controller->GetCursorId());
}
BENCHMARK(BM_HoverMove)->Unit(benchmark::kMicrosecond);

void BM_MarqueeGesture(benchmark::State& state)
{
    EditorDrawing drawing;
    const QPoint press(40, 40);
    for (auto _ : state) {
        drawing.controller->SetState(STATE_POINTER);
        drawing.Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(press.x(), press.y()));
        QPoint at = press;
        for (int move = 1; move <= 20; ++move) {
            at = press + QPoint(move * 90, move * 50);
            drawing.Send(WM_MOUSEMOVE, MK_LBUTTON, MakePointParam(at.x(), at.y()));
        }
        drawing.Send(WM_LBUTTONUP, 0, MakePointParam(at.x(), at.y()));
        drawing.controller->EmptySelection();
    }
}
BENCHMARK(BM_MarqueeGesture)->Unit(benchmark::kMillisecond);

} // namespace
