#include "diagram/components/CDRulerComponent.h"

#include "diagram/core/CDRuler.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/SmartPtr.h"

#include "platform/gdi/GdiDc.h"
#include "tests/diagram/components/TextModeRulerView.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// The view's zoom steps, in per cent.
constexpr int kZoomSteps[] = { 25, 50, 75, 100, 125, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200 };
constexpr int kStripWidth = 1920;
constexpr int kStripHeight = 22;

using componenttest::TextModeRulerView;

// The horizontal ruler of a full-HD view drawn at one zoom step: the strip covers the
// logical width the view shows at that zoom.
void DrawRuler(benchmark::State& state, CDMeasureUnit unit)
{
    const int zoom = int(state.range(0));
    TextModeRulerView view;
    CDRuler scale(&view);
    scale.SetDisplayUnit(unit);
    const SmartPtr<CDRulerComponent> ruler(new CDRulerComponent(&scale));
    ruler->Setup(CDRulerComponent::kHorizontal, { 0, 0, kStripWidth * 100 / zoom, kStripHeight * 100 / zoom });
    QImage image = testsupport::ImageAt96Dpi(kStripWidth, kStripHeight + 1);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    context.SetMapMode(MM_ANISOTROPIC);
    context.SetWindowExt(100, 100);
    context.SetViewportExt(zoom, zoom);
    for (auto _ : state) {
        ruler->Draw(&context);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RulerInches(benchmark::State& state)
{
    DrawRuler(state, CDMeasureUnit::Inches);
}

void BM_RulerMillimetres(benchmark::State& state)
{
    DrawRuler(state, CDMeasureUnit::Millimeters);
}

void ZoomSteps(benchmark::internal::Benchmark* benchmark)
{
    for (const int zoom : kZoomSteps)
        benchmark->Arg(zoom);
}

BENCHMARK(BM_RulerInches)->Apply(ZoomSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RulerMillimetres)->Apply(ZoomSteps)->Unit(benchmark::kMicrosecond);

} // namespace
