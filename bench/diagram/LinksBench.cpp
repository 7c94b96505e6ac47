#include "diagram/shapes/CDLinkComponent.h"
#include "diagram/shapes/CDOrthogonalLinkShape.h"

#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/SmartPtr.h"

#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/shapes/LinkTestSupport.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using componenttest::PortOf;
using componenttest::SymbolWithPorts;

constexpr int kLinkCount = 10000;

// One hub symbol joined by a link to each of 10,000 symbols in a row below it.
struct Star
{
    SmartPtr<CDComponent> parent { new CDComponent() };
    CDSymbolComponent* hub = SymbolWithPorts({ { 0, 0 } });

    Star()
    {
        parent->AppendChild(hub);
        for (int i = 0; i < kLinkCount; ++i) {
            CDSymbolComponent* leaf = SymbolWithPorts({ { 10 * i, 500 } });
            parent->AppendChild(leaf);
            linktest::LinkBetween(*parent, PortOf(*hub, 0), PortOf(*leaf, 0));
        }
    }
};

// The hub is dragged back and forth; every link's end follows it.
void BM_MoveOneSymbolJoinedBy10000Links(benchmark::State& state)
{
    const Star star;
    int dx = 5;
    for (auto _ : state) {
        linktest::MoveSymbol(*star.hub, dx, 0);
        dx = -dx;
    }
    state.SetItemsProcessed(state.iterations() * kLinkCount);
}
BENCHMARK(BM_MoveOneSymbolJoinedBy10000Links)->Unit(benchmark::kMillisecond);

// 10,000 orthogonal links, each between its own pair of boxed symbols, routed afresh.
void BM_Reroute10000OrthogonalLinks(benchmark::State& state)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    std::vector<CDLinkComponent*> links;
    links.reserve(kLinkCount);
    for (int i = 0; i < kLinkCount; ++i) {
        const int x = 300 * (i % 100);
        const int y = 300 * (i / 100);
        CDSymbolComponent* source = linktest::BoxSymbol({ x, y, x + 100, y + 60 }, { x + 50, y + 30 }, true);
        CDSymbolComponent* target
            = linktest::BoxSymbol({ x + 150, y + 150, x + 250, y + 210 }, { x + 200, y + 180 }, true);
        parent->AppendChild(source);
        parent->AppendChild(target);
        const SmartPtr<CDOrthogonalLinkShape> route(new CDOrthogonalLinkShape());
        links.push_back(linktest::LinkBetween(*parent, PortOf(*source, 0), PortOf(*target, 0), route.Get()));
    }
    for (auto _ : state) {
        for (CDLinkComponent* link : links)
            link->UpdateShapeEndpoints();
    }
    state.SetItemsProcessed(state.iterations() * kLinkCount);
}
BENCHMARK(BM_Reroute10000OrthogonalLinks)->Unit(benchmark::kMillisecond);

} // namespace
