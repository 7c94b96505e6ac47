#include "diagram/components/CDComponent.h"
#include "diagram/components/CDLineBreakSet.h"

#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SmartPtr.h"

#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/TextBoxComponent.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCount = 10000;

// Ten words of varied length, wrapped in a box that takes about three of them a line.
const QString kText = QStringLiteral("Snapshot of the preview window with a label to wrap around here");

std::vector<SmartPtr<componenttest::TextBoxComponent>> MakeTexts()
{
    std::vector<SmartPtr<componenttest::TextBoxComponent>> texts;
    texts.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        const int x = (i % 100) * 200;
        const int y = (i / 100) * 80;
        texts.emplace_back(new componenttest::TextBoxComponent(x, y, x + 180, y + 70, kText));
    }
    return texts;
}

// Line breaking of 10,000 wrapped labels, measured with the screen's font metrics.
void BM_LayoutText10000Components(benchmark::State& state)
{
    const auto texts = MakeTexts();
    platform::gdi::GdiDc dc(QSize(96, 96));
    Common::CGraphicsContext context(&dc);
    const auto* font = dynamic_cast<const CDFontProperties*>(texts.front()->FindProperty(Common::PROP_FONT, false));
    const Common::CGDIFont made = font->CreateFont();
    context.SelectObject(made);
    CDLineBreakSet lines;
    for (auto _ : state) {
        for (const auto& text : texts)
            benchmark::DoNotOptimize(text->LayoutText(&context, &lines));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_LayoutText10000Components);

// One line of 10k, 20k and 40k characters in words of five, laid out without word-break
// and, with it, in a box wide enough to keep the line whole: the time grows with the
// length, not with its square (the line was measured whole at every word: 1.0, 3.4 and
// 13.4 s before).
void BM_LayoutTextLongLine(benchmark::State& state)
{
    QString line;
    while (line.size() < state.range(0))
        line += QStringLiteral("word ");
    line.truncate(qsizetype(state.range(0)));
    const SmartPtr<componenttest::TextBoxComponent> text(
        new componenttest::TextBoxComponent(0, 0, 100000000, 70, line));
    text->SetIntValue(Common::PROP_MULTILINE, 1);
    text->SetIntValue(Common::PROP_WORDBREAK, int(state.range(1)));
    platform::gdi::GdiDc dc(QSize(96, 96));
    Common::CGraphicsContext context(&dc);
    const auto* font = dynamic_cast<const CDFontProperties*>(text->FindProperty(Common::PROP_FONT, false));
    const Common::CGDIFont made = font->CreateFont();
    context.SelectObject(made);
    CDLineBreakSet lines;
    for (auto _ : state)
        benchmark::DoNotOptimize(text->LayoutText(&context, &lines));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutTextLongLine)
    ->ArgsProduct({ { 10000, 20000, 40000 }, { 0, 1 } })
    ->ArgNames({ "characters", "wordbreak" })
    ->Unit(benchmark::kMillisecond);

// Region rebuilds of 10,000 labels, each growing its text bounds to its measured text.
void BM_RebuildTextRegions10000Components(benchmark::State& state)
{
    const auto texts = MakeTexts();
    for (auto _ : state) {
        for (const auto& text : texts)
            text->UpdateRegion();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RebuildTextRegions10000Components);

} // namespace
