#include "bench/diagram/RectGridDrawing.h"

#include "diagram/editor/CSelPropsAccessor.h"
#include "diagram/editor/ISelPropsController.h"

#include "diagram/model/CDModel.h"

#include <benchmark/benchmark.h>

namespace {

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

// Every other rectangle of the grid with its own outline colour, so the shared values
// differ as they do in a mixed selection.
SmartPtr<CDModel> MakeMixedDrawing(int count)
{
    SmartPtr<CDModel> model = benchsupport::MakeRectGridDrawing(count);
    CDModel::Collection odd;
    for (size_t i = 1; i < model->GetChildren().Items().size(); i += 2)
        odd.Add(model->GetChildren().Items()[i].Get());
    model->SetLineColor(&odd, 0x0000FF);
    return model;
}

// The update pass after the selection changed: the accessor collects every value again.
void BM_AccessorRefreshOfALargeSelection(benchmark::State& state)
{
    const SmartPtr<CDModel> model = MakeMixedDrawing(int(state.range(0)));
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
