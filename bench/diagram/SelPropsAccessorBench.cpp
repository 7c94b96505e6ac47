#include "diagram/editor/CSelPropsAccessor.h"
#include "diagram/editor/ISelPropsController.h"

#include "diagram/model/CDModel.h"

#include "diagram/components/CDRectComponent.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kGrid = 100;

// A controller whose selection is every component of its drawing.
class WholeDrawingSelected : public ISelPropsController
{
public:
    explicit WholeDrawingSelected(CDModel* model)
        : m_model(model)
    { }
    std::unique_ptr<Collection> GetSelectedComponents() const override
    {
        auto editable = std::make_unique<Collection>();
        m_model->CollectEditable(editable.get(), nullptr);
        return editable;
    }
    CDModel* GetDrawing() const override { return m_model; }
    CDViewport* GetViewport() const override { return nullptr; }
    CDCommand* ExecuteCommand(CDCommand*) override { return nullptr; }
    void OnDefaultPropertyChanged(CDProperty*) override { }

private:
    CDModel* m_model;
};

// `count` rectangles in a grid, every other one with its own outline colour, so the
// shared values differ as they do in a mixed selection.
SmartPtr<CDModel> MakeDrawing(int count)
{
    SmartPtr<CDModel> model(new CDModel);
    model->NewDrawing(false, 0, 0, kGrid * 50 + 100, kGrid * 50 + 100);
    CDModel::Collection odd;
    for (int i = 0; i < count; ++i) {
        const int x = (i % kGrid) * 50;
        const int y = (i / kGrid) * 50;
        const SmartPtr<CDComponent> rect(new CDRectComponent);
        rect->Create({ x, y, x + 40, y + 40 });
        model->AppendChild(rect.Get());
        if (i % 2 == 1)
            odd.Add(rect.Get());
    }
    model->SetLineColor(&odd, 0x0000FF);
    return model;
}

// The update pass after the selection changed: the accessor collects every value again.
void BM_AccessorRefreshOfALargeSelection(benchmark::State& state)
{
    const SmartPtr<CDModel> model = MakeDrawing(int(state.range(0)));
    WholeDrawingSelected controller(model.Get());
    CSelPropsAccessor accessor;
    accessor.SetController(&controller);
    for (auto _ : state) {
        accessor.Invalidate();
        accessor.Refresh();
        accessor.SetValid();
        benchmark::DoNotOptimize(accessor.GetCollectedValues().lineColor.flags);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AccessorRefreshOfALargeSelection)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
