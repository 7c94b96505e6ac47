#include "diagram/components/CDRgn.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/shapes/CDCurveComponent.h"
#include "diagram/shapes/CDEllipseComponent.h"

#include "platform/gdi/GdiDc.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCount = 10000;
constexpr int kGrid = 100; // 100 x 100 cells of 20 units

QPoint Corner(int i)
{
    return { (i % kGrid) * 20, (i / kGrid) * 20 };
}

// Ellipses of varying width inside their cells.
std::vector<SmartPtr<CDEllipseComponent>> MakeEllipses()
{
    std::vector<SmartPtr<CDEllipseComponent>> ellipses;
    for (int i = 0; i < kCount; ++i) {
        SmartPtr<CDEllipseComponent> ellipse(new CDEllipseComponent());
        ellipse->SetDefaultProperties(CDPropertySetContainer());
        const QPoint corner = Corner(i);
        ellipse->Create({ corner.x() + 2, corner.y() + 2, corner.x() + 8 + i % 10, corner.y() + 16 });
        ellipses.push_back(ellipse);
    }
    return ellipses;
}

// Curves of two pieces across their cells, an arrow at every other target.
std::vector<SmartPtr<CDCurveComponent>> MakeCurves()
{
    std::vector<SmartPtr<CDCurveComponent>> curves;
    for (int i = 0; i < kCount; ++i) {
        SmartPtr<CDCurveComponent> curve(new CDCurveComponent());
        curve->SetDefaultProperties(CDPropertySetContainer());
        const QPoint c = Corner(i);
        curve->SetPoints({ c + QPoint(1, 10), c + QPoint(4, 1), c + QPoint(7, 1), c + QPoint(10, 10),
            c + QPoint(13, 19), c + QPoint(16, 19), c + QPoint(19, 10) });
        curve->SetTargetEndpoint(i % 2 == 0 ? 1 : 0);
        curves.push_back(curve);
    }
    return curves;
}

template <class Shape> void DrawAll(benchmark::State& state, const std::vector<SmartPtr<Shape>>& shapes)
{
    QImage image(kGrid * 20, kGrid * 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    for (auto _ : state) {
        for (const SmartPtr<Shape>& shape : shapes)
            shape->Draw(&context);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

// Rebuilding each hit region, then one hit test near the middle of each cell.
template <class Shape> void HitTestAll(benchmark::State& state, const std::vector<SmartPtr<Shape>>& shapes)
{
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kCount; ++i) {
            shapes[size_t(i)]->UpdateRegion();
            const QPoint probe = Corner(i) + QPoint(8, 9);
            hits += shapes[size_t(i)]->GetRegion().HitTest(probe.x(), probe.y(), 2);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_Draw10000Ellipses(benchmark::State& state)
{
    DrawAll(state, MakeEllipses());
}
BENCHMARK(BM_Draw10000Ellipses)->Unit(benchmark::kMillisecond);

void BM_HitTest10000Ellipses(benchmark::State& state)
{
    HitTestAll(state, MakeEllipses());
}
BENCHMARK(BM_HitTest10000Ellipses)->Unit(benchmark::kMillisecond);

void BM_Draw10000Curves(benchmark::State& state)
{
    DrawAll(state, MakeCurves());
}
BENCHMARK(BM_Draw10000Curves)->Unit(benchmark::kMillisecond);

void BM_HitTest10000Curves(benchmark::State& state)
{
    HitTestAll(state, MakeCurves());
}
BENCHMARK(BM_HitTest10000Curves)->Unit(benchmark::kMillisecond);

} // namespace
