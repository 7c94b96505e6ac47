#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/shapes/CDTextBlockComponent.h"

#include "platform/gdi/GdiDc.h"

#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCount = 10000;
constexpr int kColumns = 50; // 50 x 200 cells of 200 x 40 units

// Dropped texts of one to three lines and varied width.
const QString kTexts[] = {
    QStringLiteral("Label"),
    QStringLiteral("A longer note on the capture"),
    QStringLiteral("Two\nlines"),
    QStringLiteral("First line\nsecond line\nthird"),
};

QPoint CellOrigin(int i)
{
    return { (i % kColumns) * 200, (i / kColumns) * 40 };
}

std::vector<SmartPtr<CDTextBlockComponent>> MakeBlocks()
{
    std::vector<SmartPtr<CDTextBlockComponent>> blocks;
    blocks.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        SmartPtr<CDTextBlockComponent> block(new CDTextBlockComponent());
        block->SetStringValue(Common::PROP_TEXT, kTexts[i % 4]);
        blocks.push_back(block);
    }
    return blocks;
}

// Fitting 10,000 blocks to their texts, measured with the screen's font metrics.
void BM_AutoSize10000TextBlocks(benchmark::State& state)
{
    const std::vector<SmartPtr<CDTextBlockComponent>> blocks = MakeBlocks();
    platform::gdi::GdiDc dc(QSize(96, 96));
    Common::CGraphicsContext context(&dc);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            const QPoint origin = CellOrigin(i);
            benchmark::DoNotOptimize(blocks[size_t(i)]->AutoSize(origin.x(), origin.y(), &context));
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_AutoSize10000TextBlocks)->Unit(benchmark::kMillisecond);

// The normal pass of 10,000 auto-sized blocks: only their text is drawn.
void BM_Draw10000TextBlocks(benchmark::State& state)
{
    const std::vector<SmartPtr<CDTextBlockComponent>> blocks = MakeBlocks();
    QImage image = testsupport::ImageAt96Dpi(kColumns * 200, 1000, Qt::white, QImage::Format_ARGB32_Premultiplied);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    for (int i = 0; i < kCount; ++i) {
        // Rows wrap onto the picture so every block draws inside it.
        const QPoint origin = CellOrigin(i);
        blocks[size_t(i)]->AutoSize(origin.x(), origin.y() % 1000, &context);
    }
    for (auto _ : state) {
        for (const SmartPtr<CDTextBlockComponent>& block : blocks)
            block->Draw(&context);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Draw10000TextBlocks)->Unit(benchmark::kMillisecond);

} // namespace
