// The history window's grid with 10,000 files in 90 date groups: laying the rows out
// and one keystroke of a search over them.
#include "details/CSwHistoryWnd.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 10000;
constexpr int kGroups = 90;

std::vector<platform::kit::GridRow> Rows()
{
    std::vector<platform::kit::GridRow> rows;
    rows.reserve(kFiles + kGroups);
    for (int group = 0; group < kGroups; ++group) {
        const QString caption = QStringLiteral("%1 Days Ago").arg(group);
        rows.push_back({ true, QStringLiteral("\x01") + caption, { caption } });
        for (int i = group; i < kFiles; i += kGroups) {
            const QString name = QStringLiteral("Screen Shot %1").arg(i);
            rows.push_back({ false, QStringLiteral("/shots/day %1/%2.png").arg(group).arg(name), { name } });
        }
    }
    return rows;
}

void BM_HistoryGridGroupRows(benchmark::State& state)
{
    const std::vector<platform::kit::GridRow> rows = Rows();
    platform::kit::GroupedGridLayout layout;
    for (auto _ : state) {
        layout.SetRows(rows);
        benchmark::DoNotOptimize(layout.VisibleRows().size());
    }
}
BENCHMARK(BM_HistoryGridGroupRows)->Unit(benchmark::kMillisecond);

// Typing alternately extends and shortens the search, so every keystroke changes it.
void BM_HistorySearchKeystroke(benchmark::State& state)
{
    QTemporaryDir dir;
    CSwHistoryWnd window(
        dir.filePath(QStringLiteral("History.xml")), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
    window.resize(400, 600);
    window.SetRows(Rows());
    QLineEdit* search = window.FilterEdit(0);
    search->setText(QStringLiteral("shot 1"));
    bool longer = true;
    for (auto _ : state) {
        search->setText(longer ? QStringLiteral("shot 12") : QStringLiteral("shot 1"));
        longer = !longer;
        benchmark::DoNotOptimize(window.Layout().VisibleRows().size());
    }
}
BENCHMARK(BM_HistorySearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
