#include "diagram/components/CDBspTree.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/Rect.h"
#include "diagram/core/SmartPtr.h"

#include <benchmark/benchmark.h>

#include <vector>

using Common::CCArray_T;
using Common::Rect;

namespace {

constexpr int kCount = 10000;
constexpr int kGrid = 100; // 100 x 100 cells of 50 units
constexpr Rect kCanvas { 0, 0, kGrid * 50, kGrid * 50 };

// A drawing's worth of components: boxes of 40 in a grid, every tenth one 300 wide so
// that it crosses several lines, every seventh one given backwards.
CCArray_T<SmartPtr<CDComponent>> MakeComponents()
{
    CCArray_T<SmartPtr<CDComponent>> components;
    for (int i = 0; i < kCount; ++i) {
        const int x = (i % kGrid) * 50;
        const int y = (i / kGrid) * 50;
        const int width = i % 10 == 0 ? 300 : 40;
        auto* component = new CDComponent;
        component->SetOrigin(x, y);
        component->SetSize(width, 40);
        if (i % 7 == 0) {
            component->SetOrigin(x + width, y + 40);
            component->SetSize(-width, -40);
        }
        components.Add(component);
    }
    return components;
}

struct Indexed
{
    CCArray_T<SmartPtr<CDComponent>> components = MakeComponents();
    CDBspTree tree;

    Indexed()
    {
        tree.Init(10, kCanvas);
        tree.AddComponents(components);
    }
};

QPoint PointOf(int step)
{
    return { (step * 37) % kCanvas.right, (step * 53) % kCanvas.bottom };
}

// A 200-unit area, as a rubber band or a repaint of part of the view asks for.
Rect AreaOf(int step)
{
    const QPoint corner = PointOf(step);
    return { corner.x(), corner.y(), corner.x() + 200, corner.y() + 200 };
}

Rect NormalisedBounds(const CDComponent* component)
{
    Rect bounds = component->GetBounds();
    NormalizeRect(&bounds);
    return bounds;
}

// The same answers without an index: every component tested.
void ScanPoint(const CCArray_T<SmartPtr<CDComponent>>& components, QPoint point, CCArray_T<CDComponent*>* found)
{
    found->RemoveAll();
    for (const SmartPtr<CDComponent>& component : components.Items()) {
        const Rect b = component->GetBounds();
        if (IsPointInBox(point, { b.left, b.top }, { b.right, b.bottom }))
            found->Add(component.Get());
    }
}

bool Meets(const Rect& b, const Rect& area)
{
    return b.left <= area.right && area.left <= b.right && b.top <= area.bottom && area.top <= b.bottom;
}

bool LiesInside(const Rect& b, const Rect& area)
{
    return area.left <= b.left && b.right <= area.right && area.top <= b.top && b.bottom <= area.bottom;
}

void BM_IndexFindAtPoint(benchmark::State& state)
{
    Indexed indexed;
    CCArray_T<CDComponent*> found;
    int step = 0;
    for (auto _ : state) {
        const QPoint point = PointOf(step++);
        indexed.tree.Find(&found, 0, point.x(), point.y());
        benchmark::DoNotOptimize(found.GetSize());
    }
}
BENCHMARK(BM_IndexFindAtPoint);

void BM_ScanFindAtPoint(benchmark::State& state)
{
    const CCArray_T<SmartPtr<CDComponent>> components = MakeComponents();
    CCArray_T<CDComponent*> found;
    int step = 0;
    for (auto _ : state) {
        ScanPoint(components, PointOf(step++), &found);
        benchmark::DoNotOptimize(found.GetSize());
    }
}
BENCHMARK(BM_ScanFindAtPoint);

// A rubber band or a repaint of part of the view: who meets the area, or lies in it.
template <void (CDBspNode::*Query)(BspResultSet*, const Rect&) const> void BM_IndexArea(benchmark::State& state)
{
    Indexed indexed;
    CCArray_T<CDComponent*> found;
    int step = 0;
    for (auto _ : state) {
        BspResultSet results;
        (indexed.tree.GetRoot()->*Query)(&results, AreaOf(step++));
        CDBspTree::CopyResults(results, &found);
        benchmark::DoNotOptimize(found.GetSize());
    }
}
BENCHMARK(BM_IndexArea<&CDBspNode::QueryRect>)->Name("BM_IndexQueryRect");
BENCHMARK(BM_IndexArea<&CDBspNode::QueryEnclosed>)->Name("BM_IndexQueryEnclosed");

template <bool (*Accept)(const Rect&, const Rect&)> void BM_ScanArea(benchmark::State& state)
{
    const CCArray_T<SmartPtr<CDComponent>> components = MakeComponents();
    CCArray_T<CDComponent*> found;
    int step = 0;
    for (auto _ : state) {
        const Rect area = AreaOf(step++);
        found.RemoveAll();
        for (const SmartPtr<CDComponent>& component : components.Items()) {
            if (Accept(NormalisedBounds(component.Get()), area))
                found.Add(component.Get());
        }
        benchmark::DoNotOptimize(found.GetSize());
    }
}
BENCHMARK(BM_ScanArea<Meets>)->Name("BM_ScanQueryRect");
BENCHMARK(BM_ScanArea<LiesInside>)->Name("BM_ScanQueryEnclosed");

// A new drawing: a fresh root over the canvas and every component entered at once.
void BM_IndexFill10000(benchmark::State& state)
{
    const CCArray_T<SmartPtr<CDComponent>> components = MakeComponents();
    CDBspTree tree;
    for (auto _ : state) {
        tree.Init(10, kCanvas);
        tree.AddComponents(components);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_IndexFill10000);

// What a region rebuild does to the index for each moved component: out, then back in
// at its new place; every tenth one crosses several lines.
void BM_IndexMoveChurn(benchmark::State& state)
{
    Indexed indexed;
    int step = 0;
    for (auto _ : state) {
        CDComponent* component = indexed.components[(step * 7919) % kCount].Get();
        indexed.tree.RemoveComponent(component);
        component->OffsetBy(step % 2 == 0 ? 25 : -25, 0);
        indexed.tree.AddComponent(component);
        ++step;
    }
}
BENCHMARK(BM_IndexMoveChurn);

} // namespace
