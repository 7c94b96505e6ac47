#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDProperty.h"
#include "diagram/core/CDPropertyCache.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/PropertyIds.h"

#include <benchmark/benchmark.h>

#include <memory>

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

// Every draw of a component asks its shared fill for the brush of its rectangle.
void BM_FillGradientBrushCacheHit(benchmark::State& state)
{
    CDFillProperties fill;
    fill.SetFillStyle(5);
    for (auto _ : state) {
        QRect rect(0, 0, 200, 100);
        benchmark::DoNotOptimize(fill.GetGdiPlusBrush(nullptr, rect));
    }
}
BENCHMARK(BM_FillGradientBrushCacheHit);

void BM_LinePenCacheHit(benchmark::State& state)
{
    const CDLineProperties line;
    for (auto _ : state) {
        benchmark::DoNotOptimize(line.GetGdiPlusPen(nullptr));
        benchmark::DoNotOptimize(line.GetPen(nullptr));
    }
}
BENCHMARK(BM_LinePenCacheHit);

// Reading by id from a set that holds 10,000 values after the basic style; the values
// near the end are the slowest to find.
void BM_SetGetIntValueAt10000(benchmark::State& state)
{
    const SmartPtr<CDPropertySetContainer> set(new CDPropertySetContainer);
    for (int i = 0; i < kValues; ++i)
        set->AddValue(std::make_unique<CDIntProperty>(10000 + i, i), false);
    int i = 0;
    for (auto _ : state) {
        int value = 0;
        set->GetIntValue(10000 + (kValues - 1 - i % 16), &value);
        benchmark::DoNotOptimize(value);
        ++i;
    }
}
BENCHMARK(BM_SetGetIntValueAt10000);

void BM_SetSetIntValueInComposite(benchmark::State& state)
{
    const SmartPtr<CDPropertySetContainer> set(new CDPropertySetContainer);
    int i = 0;
    for (auto _ : state)
        set->SetIntValue(Common::PROP_FILL_STYLE, i++ & 7);
}
BENCHMARK(BM_SetSetIntValueInComposite);

} // namespace
