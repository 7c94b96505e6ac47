// One frame of a rectangle tool drag over a drawing of 10,000 rectangles in the finished
// view (rulers, buffer, bars) of 1920 x 1080: the rubber band erased at the last point and
// drawn at the next, then the paint event of what that invalidated, copying the buffer and
// painting the overlay. The band grows and shrinks by a few pixels per frame over most of
// the window, as a drag across the view does.
#include "diagram/editor/TrackingFeedback.h"

#include "diagram/view/CDRulerScrollViewport.h"
#include "diagram/view/IViewController.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/core/MvcController.h"
#include "diagram/model/CDModel.h"

#include <QImage>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kComponents = 10000;
constexpr QSize kCanvas(8000, 6000);
constexpr QSize kWindow(1920, 1080);
constexpr int kRectangleToolDragging = 12;

class BenchController : public Common::MvcController, public IViewController
{
public:
    Collection selection;
    const Collection& GetSelection() const override { return selection; }
    void RemoveFromSelection(CDComponent* component) override { selection.RemoveElement(component); }
    void EmptySelection() override { selection.RemoveAll(); }
    CDComponent* GetCtrlRectComponent() const override { return nullptr; }
    bool IsEditingText() const override { return false; }
    bool IsLineShape(CDComponent*) const override { return false; }
    bool CanEditControlPoints(CDComponent*) const override { return false; }
    bool IsControlPointsMode() const override { return false; }
    int GetState() const override { return kRectangleToolDragging; }
    void ReportTrackingRect(const float*, const float*, CDMeasureUnit) override { }
    void UpdateCursorInfo(QPoint) override { }
    void CancelGesture() override { }
};

void BM_RectangleDragFrame(benchmark::State& state)
{
    CDViewport::SetControllerFactory([](CDViewport&) { return new BenchController; });
    SmartPtr<CDModel> model(new CDModel);
    model->NewDrawing(false, 0, 0, kCanvas.width(), kCanvas.height());
    for (int i = 0; i < kComponents; ++i) {
        SmartPtr<CDComponent> rect(new CDRectComponent);
        const int x = (i * 797) % (kCanvas.width() - 60);
        const int y = (i * 331) % (kCanvas.height() - 40);
        rect->Create({ x, y, x + 20 + i % 40, y + 10 + i % 30 });
        model->AppendChild(rect.Get());
    }
    auto view = std::make_unique<CDRulerScrollViewport>();
    view->SetModel(model.Get());
    view->Create(view.get(), nullptr);
    view->resize(kWindow);
    view->SetViewportRect({ 0, 0, kWindow.width(), kWindow.height() });
    view->OnInitialUpdate();
    view->SetInitialised(true);
    CDViewport::SetControllerFactory({});

    QImage window(kWindow, QImage::Format_RGB32);
    const QPoint press(100, 100);
    QPoint anchor = press;
    view->DPtoLPPoints(&anchor, 1);
    QPoint last = press;
    DrawRubberBand(*view, press, anchor, last, kRectangleToolDragging, nullptr);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const int reach = 600 + (frame % 200) * 3;
        const QPoint next(press.x() + reach, press.y() + reach / 2);
        DrawRubberBand(*view, press, anchor, last, kRectangleToolDragging, nullptr);
        DrawRubberBand(*view, press, anchor, next, kRectangleToolDragging, nullptr);
        last = next;
        Common::Rect pending;
        if (view->GetUpdateRect(pending, false)) {
            const QRegion area(pending.left, pending.top, pending.Width(), pending.Height());
            view->render(&window, area.boundingRect().topLeft(), area, QWidget::RenderFlags());
        }
        benchmark::DoNotOptimize(window.constBits());
    }
    view.reset();
}
BENCHMARK(BM_RectangleDragFrame)->Unit(benchmark::kMillisecond);

} // namespace
