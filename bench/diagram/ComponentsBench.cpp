#include "diagram/components/CDComponent.h"
#include "diagram/components/CDRgn.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SmartPtr.h"

#include "tests/diagram/components/BoxComponent.h"

#include "platform/gdi/GdiDc.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCount = 10000;
constexpr int kGrid = 100; // 100 x 100 cells of 50 units

// A drawing's worth of regions: squares, triangles and three-segment lines in a grid.
std::vector<CDRgn> MakeRegions()
{
    std::vector<CDRgn> regions(kCount);
    for (int i = 0; i < kCount; ++i) {
        const int x = (i % kGrid) * 50;
        const int y = (i / kGrid) * 50;
        switch (i % 3) {
        case 0: {
            const QPoint square[] = { { x, y }, { x + 40, y }, { x + 40, y + 40 }, { x, y + 40 } };
            regions[size_t(i)].SetPolyline(square, 4);
            break;
        }
        case 1: {
            const QPoint triangle[] = { { x, y }, { x + 40, y + 20 }, { x + 5, y + 40 } };
            regions[size_t(i)].SetPolyline(triangle, 3);
            break;
        }
        default: {
            const QPoint line[] = { { x, y }, { x + 40, y + 10 }, { x + 10, y + 30 }, { x + 40, y + 40 } };
            regions[size_t(i)].SetSegments(line, 4);
            break;
        }
        }
    }
    return regions;
}

// One mouse point tested against every region, as a hit test of a whole drawing does
// without a spatial index; the tolerance widens the line regions.
void BM_HitTest10000Regions(benchmark::State& state)
{
    const std::vector<CDRgn> regions = MakeRegions();
    int step = 0;
    for (auto _ : state) {
        const int x = (step * 37) % (kGrid * 50);
        const int y = (step * 53) % (kGrid * 50);
        int hits = 0;
        for (const CDRgn& region : regions)
            hits += region.HitTest(x, y, 3);
        benchmark::DoNotOptimize(hits);
        ++step;
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_HitTest10000Regions);

// A link end leaving each of the regions toward a point far to its lower right.
void BM_IntersectLine10000Regions(benchmark::State& state)
{
    const std::vector<CDRgn> regions = MakeRegions();
    for (auto _ : state) {
        qint64 sum = 0;
        for (int i = 0; i < kCount; ++i) {
            const int x = (i % kGrid) * 50;
            const int y = (i / kGrid) * 50;
            const QPoint end = regions[size_t(i)].IntersectLine({ x + 20, y + 20 }, { x + 300, y + 170 }, 4);
            sum += end.x() + end.y();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_IntersectLine10000Regions);

std::vector<SmartPtr<CDComponent>> MakeComponents()
{
    std::vector<SmartPtr<CDComponent>> components;
    components.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        components.emplace_back(new CDComponent);
        components.back()->AddProperty(CDLineProperties(Common::PROP_LINE));
    }
    return components;
}

// Reading a member of a composite and a simple value on every component.
void BM_GetValues10000Components(benchmark::State& state)
{
    const std::vector<SmartPtr<CDComponent>> components = MakeComponents();
    for (auto _ : state) {
        qint64 sum = 0;
        for (const SmartPtr<CDComponent>& component : components) {
            int width = 0;
            int layer = 0;
            component->GetIntValue(Common::PROP_LINE_WIDTH, &width);
            component->GetIntValue(Common::PROP_LAYER, &layer);
            sum += width + layer;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(BM_GetValues10000Components);

// Changing a line width on every component: clone, change, intern and replace each time.
// The widths cycle through a few values, so the cache stays small as in a real drawing.
void BM_SetValues10000Components(benchmark::State& state)
{
    const std::vector<SmartPtr<CDComponent>> components = MakeComponents();
    int round = 0;
    for (auto _ : state) {
        for (const SmartPtr<CDComponent>& component : components)
            component->SetIntValue(Common::PROP_LINE_WIDTH, 1 + round % 8);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_SetValues10000Components);

// A drawing of 100 groups of 100 boxes each, laid out in the grid; the regions are built.
SmartPtr<CDComponent> MakeDrawing()
{
    SmartPtr<CDComponent> root(new CDComponent);
    for (int row = 0; row < kGrid; ++row) {
        auto* group = new CDComponent;
        root->AppendChild(group);
        for (int column = 0; column < kGrid; ++column) {
            const int x = column * 50;
            const int y = row * 50;
            group->AppendChild(new componenttest::BoxComponent(x, y, x + 40, y + 40));
        }
    }
    root->UpdateRegion();
    return root;
}

// A mouse point over the whole drawing: every group's region and every box is tested.
void BM_CollectHits10000Components(benchmark::State& state)
{
    const SmartPtr<CDComponent> drawing = MakeDrawing();
    int step = 0;
    Common::CCArray_T<CDComponent*> hits;
    for (auto _ : state) {
        hits.RemoveAll();
        const int x = (step * 37) % (kGrid * 50);
        const int y = (step * 53) % (kGrid * 50);
        benchmark::DoNotOptimize(drawing->CollectHits({ x, y }, &hits, 3));
        ++step;
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_CollectHits10000Components);

// Moving the whole drawing: every region is rebuilt under the transforms on the stack.
void BM_Translate10000Components(benchmark::State& state)
{
    const SmartPtr<CDComponent> drawing = MakeDrawing();
    int step = 0;
    for (auto _ : state) {
        drawing->Translate(step % 2 == 0 ? 1 : -1, 0);
        ++step;
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Translate10000Components);

enum class Pass { Normal, Shadow, Tracking };

// A shadow pass draws its component only (and its children in their normal pass), so the
// view runs it on each component that casts one: here every box.
void DrawShadows(CDComponent* drawing, Common::CGraphicsContext* context)
{
    for (const SmartPtr<CDComponent>& group : drawing->GetChildren().Items()) {
        for (const SmartPtr<CDComponent>& box : group->GetChildren().Items())
            box->DrawShadow(context);
    }
}

// The normal, shadow and tracking passes of the whole drawing on a 96 dpi image: pens,
// brushes and the transform stack for every component; most boxes fall outside the image.
// Every box has a visible shadow.
template <Pass kPass> void BM_DrawPass10000Components(benchmark::State& state)
{
    const SmartPtr<CDComponent> drawing = MakeDrawing();
    for (int i = 0; i < drawing->GetChildCount(); ++i) {
        for (const SmartPtr<CDComponent>& box : drawing->GetChild(i)->GetChildren().Items()) {
            box->AddShapeProperties();
            box->SetIntValue(Common::PROP_SHADOW_STYLE, 1);
        }
    }
    QImage image = testsupport::ImageAt96Dpi(1000, 1000);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    for (auto _ : state) {
        if (kPass == Pass::Tracking)
            drawing->DrawTracking(&context);
        else if (kPass == Pass::Shadow)
            DrawShadows(drawing.Get(), &context);
        else
            drawing->Draw(&context);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawPass10000Components<Pass::Normal>)->Name("BM_DrawNormalPass10000Components");
BENCHMARK(BM_DrawPass10000Components<Pass::Shadow>)->Name("BM_DrawShadowPass10000Components");
BENCHMARK(BM_DrawPass10000Components<Pass::Tracking>)->Name("BM_DrawTrackingPass10000Components");

} // namespace
