// The capture history with 10,000 files: reading History.xml, writing it, and the
// regrouping when the weekday changes.
#include "details/HistoryFile.h"
#include "details/HistoryList.h"
#include "tests/details/FakeHistoryServices.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 10000;

// Files over the last 90 days, and History.xml listing them.
struct HistoryData
{
    HistoryData()
        : services(QDateTime(QDate(2026, 12, 16), QTime(10, 0)))
    {
        QStringList paths;
        for (int i = 0; i < kFiles; ++i) {
            const QString path = QStringLiteral("/shots/day %1/Screen Shot %2.png").arg(i % 90).arg(i);
            services.AddFile(path, QDateTime(QDate(2026, 12, 16).addDays(-(i % 90)), QTime(9, 0)));
            paths.append(path);
        }
        (void)WriteHistoryFile(file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"), paths, nullptr);
    }

    QTemporaryDir dir;
    QString file = GetHistoryFilePath(dir.path());
    FakeHistoryServices services;
};

HistoryData& data()
{
    static HistoryData s_data;
    return s_data;
}

void BM_HistoryLoad(benchmark::State& state)
{
    for (auto _ : state) {
        HistoryList list(data().services, data().file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
        list.LoadHistory();
        benchmark::DoNotOptimize(list.Groups().size());
    }
}
BENCHMARK(BM_HistoryLoad)->Unit(benchmark::kMillisecond);

void BM_HistorySave(benchmark::State& state)
{
    HistoryList list(data().services, data().file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
    list.LoadHistory();
    const QString last = list.Paths().last();
    for (auto _ : state) {
        list.RemoveItem(last, false);
        list.AddItem(last, false);
        benchmark::DoNotOptimize(list.SaveHistory());
    }
}
BENCHMARK(BM_HistorySave)->Unit(benchmark::kMillisecond);

void BM_HistoryWeekdayRebuild(benchmark::State& state)
{
    HistoryList list(data().services, data().file, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
    list.LoadHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Rebuild());
}
BENCHMARK(BM_HistoryWeekdayRebuild)->Unit(benchmark::kMillisecond);

} // namespace
