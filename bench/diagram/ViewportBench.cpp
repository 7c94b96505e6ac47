// A view converts every point it draws, hit-tests or invalidates: 1,000,000 points
// through the arithmetic conversions (both ways) and through the device-context ones,
// at 333 % with both origins moved.
#include "diagram/model/MvcViewport.h"

#include "platform/gdi/GdiTypes.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kPoints = 1000000;

class BenchViewport : public Common::MvcViewport
{
public:
    explicit BenchViewport(QWidget* window)
    {
        SetWnd(window);
        SetMapMode(platform::gdi::MM_ANISOTROPIC);
        SetWindowExt(1000, 1000);
        SetViewportExt(1000, 1000);
        SetZoom(333, 333);
        SetLogOrigin(120, -40);
        SetViewportRect({ 30, 20, 1950, 1100 });
    }
};

std::vector<QPoint> spreadPoints()
{
    std::vector<QPoint> points(kPoints);
    for (int i = 0; i < kPoints; ++i)
        points[i] = QPoint((i * 37) % 4000 - 500, (i * 53) % 3000 - 400);
    return points;
}

enum class Conversion { LogicalToDevice, DeviceToLogical, LPtoDP, DPtoLP };

void Convert(BenchViewport& view, Conversion conversion, QPoint* points, int count)
{
    switch (conversion) {
    case Conversion::LogicalToDevice:
        view.LogicalToDevicePoints(points, count);
        break;
    case Conversion::DeviceToLogical:
        view.DeviceToLogicalPoints(points, count);
        break;
    case Conversion::LPtoDP:
        view.LPtoDPPoints(points, count);
        break;
    case Conversion::DPtoLP:
        view.DPtoLPPoints(points, count);
        break;
    }
}

void BM_ConvertMillionPoints(benchmark::State& state, Conversion conversion)
{
    QWidget window;
    BenchViewport view(&window);
    const std::vector<QPoint> source = spreadPoints();
    std::vector<QPoint> points;
    for (auto _ : state) {
        state.PauseTiming();
        points = source;
        state.ResumeTiming();
        Convert(view, conversion, points.data(), kPoints);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK_CAPTURE(BM_ConvertMillionPoints, LogicalToDevicePoints, Conversion::LogicalToDevice)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertMillionPoints, DeviceToLogicalPoints, Conversion::DeviceToLogical)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertMillionPoints, LPtoDPPoints, Conversion::LPtoDP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertMillionPoints, DPtoLPPoints, Conversion::DPtoLP)->Unit(benchmark::kMillisecond);

} // namespace
