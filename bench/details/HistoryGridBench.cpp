// The history window's grid with 10,000 files in 90 date groups: laying the rows out
// and one keystroke of a search over them; and the window taking the deletion of 10,000
// listed captures.
#include "app/watch/CFileWatchNotifier.h"
#include "details/CSwHistoryWnd.h"
#include "details/HistoryFile.h"

#include <QFile>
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

// 10,000 empty captures of today in one folder, and History.xml listing them.
struct CaptureFolder
{
    CaptureFolder()
    {
        QStringList paths;
        for (int i = 0; i < kFiles; ++i) {
            QFile file(dir.filePath(QStringLiteral("Screen Shot %1.png").arg(i)));
            (void)file.open(QIODevice::WriteOnly);
            paths.append(file.fileName());
        }
        (void)WriteHistoryFile(
            historyFile, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"), paths, nullptr);
    }

    QTemporaryDir dir;
    QString historyFile = dir.filePath(QStringLiteral("History.xml"));
};

// On the UI thread: every file's removal as the directory watcher reports it, then the
// pending pass that lays the rows out. The files stay: removal does not look at the disk.
void BM_HistoryTenThousandRemovals(benchmark::State& state)
{
    static CaptureFolder s_folder;
    for (auto _ : state) {
        state.PauseTiming();
        CSwHistoryWnd window(s_folder.historyFile, QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0.0"));
        window.resize(400, 600);
        window.LoadHistory();
        const QStringList paths = window.List().Paths();
        state.ResumeTiming();
        for (const QString& path : paths) {
            CFileWatchNotifier record;
            record.m_folder = s_folder.dir.path();
            record.m_action = CFileWatchNotifier::Removed;
            record.m_name = path.mid(record.m_folder.size() + 1);
            window.List().OnFileWatchNotify(record);
        }
        window.List().OnTimer(HistoryList::TIMER_HISTORY_PENDING_ADD);
        benchmark::DoNotOptimize(window.Layout().RowCount());
    }
}
BENCHMARK(BM_HistoryTenThousandRemovals)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
