// The diagram view's hot paths on a drawing of 10,000 rectangles on a canvas of
// 8000 x 6000 units: one paint of a 1600 x 1000 view (desk, grid, components and the
// handles of 100 selected ones), 100,000 component hit tests, and the adaptive grid
// alone at 25 % and 1200 %.
#include "diagram/view/CDViewport.h"
#include "diagram/view/IViewController.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/core/MvcController.h"
#include "diagram/model/CDModel.h"

#include "platform/gdi/GdiDc.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kComponents = 10000;
constexpr QSize kCanvas(8000, 6000);
constexpr QSize kView(1600, 1000);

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
    int GetState() const override { return 0; }
    void ReportTrackingRect(const float*, const float*, CDMeasureUnit) override { }
    void UpdateCursorInfo(QPoint) override { }
    void CancelGesture() override { }
};

struct Drawing
{
    Drawing()
    {
        CDViewport::SetControllerFactory([](CDViewport&) { return new BenchController; });
        model->NewDrawing(false, 0, 0, kCanvas.width(), kCanvas.height());
        for (int i = 0; i < kComponents; ++i) {
            SmartPtr<CDComponent> rect(new CDRectComponent);
            const int x = (i * 797) % (kCanvas.width() - 60);
            const int y = (i * 331) % (kCanvas.height() - 40);
            rect->Create({ x, y, x + 20 + i % 40, y + 10 + i % 30 });
            model->AppendChild(rect.Get());
        }
        view = std::make_unique<CDViewport>();
        view->SetModel(model.Get());
        view->Create(view.get(), nullptr);
        view->resize(kView);
        view->SetViewportRect({ 0, 0, kView.width(), kView.height() });
        view->OnInitialUpdate();
        auto* controller = dynamic_cast<BenchController*>(view->GetController());
        for (int i = 0; i < 100; ++i)
            controller->selection.Add(model->GetChild(i * 97));
        CDViewport::SetControllerFactory({});
    }
    ~Drawing() { view.reset(); }

    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<CDViewport> view;
};

Drawing& SharedDrawing()
{
    static Drawing drawing;
    return drawing;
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

} // namespace
