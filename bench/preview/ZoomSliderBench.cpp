// One frame of a drag of the preview's zoom slider: the mouse moves the thumb, the
// slider sends its command, the view zooms about its centre (buffer and bars following,
// as the frame's handler does) and the slider repaints. The view is the finished one
// with rulers, buffer and bars in a 1920 x 1080 window over a 1920 x 1080 drawing of
// 1,000 rectangles, as a capture with a few shapes on it.
#include "preview/widgets/CZoomSlider.h"

#include "diagram/components/CDRectComponent.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDRulerScrollViewport.h"

#include "bench/support/BenchViewController.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr QSize kWindow(1920, 1080);

struct Preview
{
    Preview()
    {
        CDViewport::SetControllerFactory([](CDViewport&) { return new BenchViewController; });
        model->NewDrawing(false, 0, 0, kWindow.width(), kWindow.height());
        for (int i = 0; i < 1000; ++i) {
            SmartPtr<CDComponent> rect(new CDRectComponent);
            const int x = (i * 797) % (kWindow.width() - 60);
            const int y = (i * 331) % (kWindow.height() - 40);
            rect->Create({ x, y, x + 20 + i % 40, y + 10 + i % 30 });
            model->AppendChild(rect.Get());
        }
        view = std::make_unique<CDRulerScrollViewport>();
        view->SetModel(model.Get());
        view->Create(view.get(), nullptr);
        view->resize(kWindow);
        view->SetViewportRect({ 0, 0, kWindow.width(), kWindow.height() });
        view->OnInitialUpdate();
        view->SetInitialised(true);
        CDViewport::SetControllerFactory({});

        slider = std::make_unique<CZoomSlider>(25098, 100, view.get());
        int minimum = 0;
        int maximum = 0;
        view->GetZoomRange(&minimum, &maximum);
        slider->setRange(minimum, maximum);
        slider->setZoomButtons(true);
        slider->setPageSize(25);
        slider->setPos(100);
        slider->resize(slider->sizeHint());
        // The frame's handler of the slider's command.
        QObject::connect(slider.get(), &platform::kit::RibbonSlider::commandTriggered, [this] {
            if (slider->pos() != view->GetZoom().x)
                view->ZoomAbout(slider->pos(), QPoint(CDViewport::kCentre, CDViewport::kCentre));
        });
    }
    ~Preview()
    {
        slider.reset();
        view.reset();
    }
    void Mouse(QEvent::Type type, qreal x, Qt::MouseButtons buttons)
    {
        const QPointF at(x, slider->height() / 2.0);
        QMouseEvent event(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(slider.get(), &event);
    }

    SmartPtr<CDModel> model { new CDModel };
    std::unique_ptr<CDRulerScrollViewport> view;
    std::unique_ptr<CZoomSlider> slider;
};

void BM_ZoomSliderDragFrame(benchmark::State& state)
{
    Preview preview;
    QImage sliderImage(preview.slider->size(), QImage::Format_ARGB32_Premultiplied);
    const QRect channel = preview.slider->channelRect();
    preview.Mouse(QEvent::MouseButtonPress, preview.slider->thumbRect().center().x(), Qt::LeftButton);
    int frame = 0;
    for (auto _ : state) {
        // Between about 100 % and 400 %, a new position every frame.
        const qreal x = channel.left() + (6 + (frame++ % 20)) * channel.width() / 100.0;
        preview.Mouse(QEvent::MouseMove, x, Qt::LeftButton);
        preview.slider->render(&sliderImage);
        benchmark::DoNotOptimize(preview.view->GetBuffer()->constBits());
    }
    preview.Mouse(QEvent::MouseButtonRelease, channel.left(), Qt::NoButton);
}
BENCHMARK(BM_ZoomSliderDragFrame)->Unit(benchmark::kMillisecond);

} // namespace
