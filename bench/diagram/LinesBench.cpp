#include "diagram/components/CDRgn.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/shapes/CDLineComponent.h"
#include "diagram/shapes/OrthogonalRouter.h"

#include "platform/gdi/GdiDc.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCount = 10000;
constexpr int kGrid = 100; // 100 x 100 cells of 20 units

// Line i starts in the middle of its cell and ends 15 units away in one of eight
// directions, so the routes, heads and hit regions mix their turns.
QPoint Start(int i)
{
    return { (i % kGrid) * 20 + 10, (i / kGrid) * 20 + 10 };
}

QPoint End(int i)
{
    const QPoint directions[]
        = { { 15, 0 }, { 11, 11 }, { 0, 15 }, { -11, 11 }, { -15, 0 }, { -11, -11 }, { 0, -15 }, { 11, -11 } };
    return Start(i) + directions[i % 8];
}

// Double arrow lines, with source styles cycling through the table.
std::vector<SmartPtr<CDLineComponent>> MakeLines()
{
    std::vector<SmartPtr<CDLineComponent>> lines;
    for (int i = 0; i < kCount; ++i) {
        SmartPtr<CDLineComponent> line(new CDLineDoubleArrowComponent());
        line->SetDefaultProperties(CDPropertySetContainer());
        line->SetPoints({ Start(i), End(i) });
        line->SetSourceEndpoint(1 + i % 39);
        lines.push_back(line);
    }
    return lines;
}

void BM_Draw10000DecoratedLines(benchmark::State& state)
{
    const std::vector<SmartPtr<CDLineComponent>> lines = MakeLines();
    QImage image(kGrid * 20, kGrid * 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    for (auto _ : state) {
        for (const SmartPtr<CDLineComponent>& line : lines)
            line->Draw(&context);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Draw10000DecoratedLines)->Unit(benchmark::kMillisecond);

// Rebuilding the hit regions with both heads, then one hit test on each.
void BM_HitTest10000DecoratedLines(benchmark::State& state)
{
    const std::vector<SmartPtr<CDLineComponent>> lines = MakeLines();
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kCount; ++i) {
            lines[size_t(i)]->UpdateRegion();
            hits += lines[size_t(i)]->GetRegion().HitTest(End(i).x(), End(i).y(), 2);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_HitTest10000DecoratedLines)->Unit(benchmark::kMillisecond);

void BM_Route10000OrthogonalLines(benchmark::State& state)
{
    const RoutePads pads;
    std::vector<QPoint> route;
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            route.clear();
            QPoint source;
            QPoint target;
            // The default exits and one pair that needs the walk.
            if (i % 2 == 0)
                GetExitDirections(Start(i), End(i), &source, &target);
            else
                source = target = QPoint(0, -1);
            BuildOrthogonalRoute(&route, Start(i), End(i), source, target, pads);
            benchmark::DoNotOptimize(route.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Route10000OrthogonalLines)->Unit(benchmark::kMillisecond);

} // namespace
