#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CDPropertyCache.h"
#include "diagram/core/PropertyIds.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kValues = 10000;

// Reading a member of a composite value by sub-id through its variant accessor.
void BM_CompositeGetValueById(benchmark::State& state)
{
    const CDEditProperties edit;
    int subId = 0;
    for (auto _ : state) {
        Common::Variant value;
        edit.GetValue(subId % 9 + 1, &value);
        benchmark::DoNotOptimize(value);
        ++subId;
    }
}
BENCHMARK(BM_CompositeGetValueById);

void BM_CompositeSetValueById(benchmark::State& state)
{
    CDEditProperties edit;
    int subId = 0;
    for (auto _ : state) {
        edit.SetValue(subId % 9 + 1, Common::Variant::FromI4(subId & 1));
        ++subId;
    }
    benchmark::DoNotOptimize(edit.GetFlag(1));
}
BENCHMARK(BM_CompositeSetValueById);

// A cache holding 10,000 different values (integers under a few ids and colours).
void Fill(CDPropertyCache& cache)
{
    for (int i = 0; i < kValues / 2; ++i) {
        (void)cache.Get(CDIntProperty(Common::PROP_TABINDEX + (i % 4) * 10, i));
        (void)cache.Get(CDDWordProperty(Common::PROP_FILL_COLOR, static_cast<quint32>(i) * 0x010203));
    }
}

// Interning a value the cache already holds: the common case when components copy styles.
void BM_InternHitAt10000(benchmark::State& state)
{
    CDPropertyCache cache;
    Fill(cache);
    int i = 0;
    for (auto _ : state) {
        const CDIntProperty prototype(Common::PROP_TABINDEX + (i % 4) * 10, i % (kValues / 2));
        benchmark::DoNotOptimize(cache.Get(prototype).Get());
        ++i;
    }
    state.counters["cached"] = static_cast<double>(cache.GetCount());
}
BENCHMARK(BM_InternHitAt10000);

// Interning new values into a cache that already holds 10,000.
void BM_InternMissAt10000(benchmark::State& state)
{
    CDPropertyCache cache;
    Fill(cache);
    int i = kValues;
    for (auto _ : state) {
        const CDIntProperty prototype(Common::PROP_TABINDEX, i++);
        benchmark::DoNotOptimize(cache.Get(prototype).Get());
    }
}
BENCHMARK(BM_InternMissAt10000);

// Changing one member of a shared value: clone, change, intern.
void BM_ChangeSharedValue(benchmark::State& state)
{
    CDPropertyCache cache;
    Fill(cache);
    const SmartPtr<CDProperty> shared = cache.Get(CDEditProperties());
    int i = 0;
    for (auto _ : state) {
        const SmartPtr<CDProperty> changed = cache.GetChanged(
            *shared, [&i](CDProperty& value) { static_cast<CDEditProperties&>(value).SetFlag(3, i & 1); });
        benchmark::DoNotOptimize(changed.Get());
        ++i;
    }
}
BENCHMARK(BM_ChangeSharedValue);

} // namespace
