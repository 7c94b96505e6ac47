#include "diagram/core/CCArray_T.h"
#include "diagram/core/CDCommand.h"
#include "diagram/core/Iterator_T.h"
#include "diagram/core/MvcTransactionModel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 10000;

// Stand-ins for components: the array holds pointers to them by identity.
std::vector<std::unique_ptr<int>> makeObjects()
{
    std::vector<std::unique_ptr<int>> objects;
    for (int i = 0; i < kObjects; ++i)
        objects.push_back(std::make_unique<int>(i));
    return objects;
}

// Building the list the way the model does, inserting each new component at the front
// (the worst case: every insert moves the whole block).
void BM_ArrayInsertAtFront(benchmark::State& state)
{
    const auto objects = makeObjects();
    for (auto _ : state) {
        Common::CCArray_T<int*> array;
        for (const auto& o : objects)
            array.InsertAt(0, o.get());
        benchmark::DoNotOptimize(array.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ArrayInsertAtFront);

void BM_ArrayFindLast(benchmark::State& state)
{
    const auto objects = makeObjects();
    Common::CCArray_T<int*> array;
    for (const auto& o : objects)
        array.Add(o.get());
    int* last = objects.back().get();
    for (auto _ : state)
        benchmark::DoNotOptimize(array.Find(last));
}
BENCHMARK(BM_ArrayFindLast);

// Taking every component out again, the topmost last.
void BM_ArrayRemoveAll10000OneByOne(benchmark::State& state)
{
    const auto objects = makeObjects();
    for (auto _ : state) {
        state.PauseTiming();
        Common::CCArray_T<int*> array;
        for (const auto& o : objects)
            array.Add(o.get());
        state.ResumeTiming();
        for (const auto& o : objects)
            array.RemoveElement(o.get());
        benchmark::DoNotOptimize(array.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ArrayRemoveAll10000OneByOne);

class EvenIterator : public Common::Iterator_T<int*>
{
public:
    using Iterator_T::Iterator_T;
    bool Accept() override { return *GetCurrent() % 2 == 0; }
};

// A filtered walk, as the view does to find the visible components.
void BM_FilteredIteration(benchmark::State& state)
{
    const auto objects = makeObjects();
    Common::CCArray_T<int*> array;
    for (const auto& o : objects)
        array.Add(o.get());
    for (auto _ : state) {
        EvenIterator it(&array);
        long sum = 0;
        for (it.First(); !it.IsEnd(); it.Next())
            sum += *it.GetCurrent();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FilteredIteration);

class NoOpCommand : public CDCommand
{
public:
    NoOpCommand()
        : CDCommand(nullptr)
    { }
    int GetTypeId() const override { return 0; }
};

// 10,000 edits through the history: every one past 256 pushes the oldest out and deletes
// it; then undo and redo the whole kept history.
void BM_DoUndoRedo10000(benchmark::State& state)
{
    for (auto _ : state) {
        Common::MvcTransactionModel history;
        for (int i = 0; i < kObjects; ++i)
            history.Do(new NoOpCommand);
        while (history.Undo() != nullptr) { }
        while (history.Redo() != nullptr) { }
        benchmark::DoNotOptimize(history.GetUndoCount());
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_DoUndoRedo10000);

} // namespace
