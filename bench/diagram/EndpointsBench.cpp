#include "diagram/components/CDRgn.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/shapes/CDEndpoint.h"
#include "diagram/shapes/EndpointFactory.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include "platform/gdi/GdiDc.h"

#include <QImage>
#include <QPen>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCount = 10000;
constexpr int kGrid = 100; // 100 x 100 cells of 20 units

// One object per style, shared by every line of that style as the property cache shares them.
std::vector<std::shared_ptr<CDEndpoint>> MakeStyles()
{
    std::vector<std::shared_ptr<CDEndpoint>> styles;
    for (int style = 1; style <= 39; ++style)
        styles.push_back(MakeEndpoint(style));
    return styles;
}

// Line i: its style, its tip in the middle of a cell and its start 15 units away in one of
// eight directions, so straight and turned decorations mix.
struct Line
{
    CDEndpoint* endpoint;
    QPoint start;
    QPoint tip;
};

std::vector<Line> MakeLines(const std::vector<std::shared_ptr<CDEndpoint>>& styles)
{
    const QPoint directions[]
        = { { 15, 0 }, { 11, 11 }, { 0, 15 }, { -11, 11 }, { -15, 0 }, { -11, -11 }, { 0, -15 }, { 11, -11 } };
    std::vector<Line> lines;
    for (int i = 0; i < kCount; ++i) {
        const QPoint tip((i % kGrid) * 20 + 10, (i / kGrid) * 20 + 10);
        lines.push_back({ styles[size_t(i) % styles.size()].get(), tip - directions[i % 8], tip });
    }
    return lines;
}

void BM_Draw10000Endpoints(benchmark::State& state)
{
    const auto styles = MakeStyles();
    const std::vector<Line> lines = MakeLines(styles);
    QImage image(kGrid * 20, kGrid * 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    platform::gdi::GdiDc dc(&image);
    Common::CGraphicsContext context(&dc);
    for (auto _ : state) {
        GdiPlusGraphics graphics(&context);
        for (const Line& line : lines) {
            line.endpoint->Update(line.start.x(), line.start.y(), line.tip.x(), line.tip.y(), int(state.range(0)));
            line.endpoint->Draw(graphics, pen);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
// Line widths 0 (default sizes) and 2 (doubled).
BENCHMARK(BM_Draw10000Endpoints)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// Each line's region takes its decoration's hit polygon, as a shape's region rebuild does.
void BM_Regions10000Endpoints(benchmark::State& state)
{
    const auto styles = MakeStyles();
    const std::vector<Line> lines = MakeLines(styles);
    std::vector<CDRgn> regions(kCount);
    CDRgn scratch;
    for (auto _ : state) {
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            regions[i].Clear();
            line.endpoint->Update(line.start.x(), line.start.y(), line.tip.x(), line.tip.y(), 0);
            line.endpoint->AddToRegion(scratch);
            regions[i].Append(scratch);
        }
        benchmark::DoNotOptimize(regions.back().GetBounds());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_Regions10000Endpoints)->Unit(benchmark::kMillisecond);

} // namespace
