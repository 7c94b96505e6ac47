#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include "tests/diagram/components/SymbolTestSupport.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/SmartPtr.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using componenttest::PortOf;
using componenttest::SymbolWithPorts;

constexpr int kChainLength = 10000;

// 10,000 symbols joined out-port to in-port, each following its connection.
std::vector<SmartPtr<CDSymbolComponent>> MakeChain()
{
    std::vector<SmartPtr<CDSymbolComponent>> chain;
    chain.reserve(kChainLength);
    for (int i = 0; i < kChainLength; ++i) {
        chain.emplace_back(SymbolWithPorts({ { 10 * i, 0 }, { 10 * i + 5, 0 } }));
        chain.back()->SetProperty(CDIntProperty(Common::PROP_FOLLOW_CONNECTION, 1));
        if (i > 0)
            chain[size_t(i - 1)]->Connect(PortOf(*chain[size_t(i - 1)], 1), PortOf(*chain.back(), 0));
    }
    return chain;
}

// A move event waits at every connection, as after the whole chain was dragged; one
// update pass delivers them all, symbol after symbol down the chain.
void BM_UpdateConnectedLinksAlongAChainOf10000(benchmark::State& state)
{
    const std::vector<SmartPtr<CDSymbolComponent>> chain = MakeChain();
    for (auto _ : state) {
        state.PauseTiming();
        for (const SmartPtr<CDSymbolComponent>& symbol : chain)
            symbol->SendConnectionEvent(PortOf(*symbol, 1), IODConnectionEvent::Moved, 1);
        state.ResumeTiming();
        CDConnectionMap map;
        map.AddSymbolConnections(chain.front().Get());
        chain.front()->UpdateConnectedLinks(&map);
        benchmark::DoNotOptimize(map.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * (kChainLength - 1));
}
BENCHMARK(BM_UpdateConnectedLinksAlongAChainOf10000)->Unit(benchmark::kMillisecond);

} // namespace
