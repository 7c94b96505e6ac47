// One refresh of the shadow dialog's preview, as a slider step causes it: the sample
// picture gets the drop shadow again and the preview is painted at once.
#include "app/options/CShadowProp.h"
#include "details/editors/CShadowDialog.h"
#include "details/editors/CShadowPreviewCtrl.h"

#include <QApplication>
#include <QSlider>

#include <benchmark/benchmark.h>

namespace {

void BM_ShadowPreviewRefresh(benchmark::State& state)
{
    auto* option = new CShadowProp(nullptr, QStringLiteral("Shadow Format"), 4510);
    const PropRef hold(option);
    ShadowParams params;
    CShadowDialog dialog(params, *option);
    dialog.show();
    QApplication::processEvents();
    QSlider* blur = dialog.SliderOf(CShadowDialog::Blur);
    int step = 0;
    for (auto _ : state) {
        // The slider's change refreshes the preview and repaints it before it returns.
        blur->setValue(16 + (++step & 1));
        benchmark::DoNotOptimize(dialog.Preview()->GetRendered().GetBitmap().constBits());
    }
    state.counters["width"] = dialog.Preview()->GetRendered().GetBitmap().width();
    state.counters["height"] = dialog.Preview()->GetRendered().GetBitmap().height();
}
BENCHMARK(BM_ShadowPreviewRefresh)->Unit(benchmark::kMillisecond);

} // namespace
