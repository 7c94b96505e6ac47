// The delay from a change in a watched folder to its record in the window's hands.
#include "app/RegisteredMessages.h"
#include "app/watch/CFileWatcher.h"
#include "platform/MessageTarget.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

class TakingWindow : public platform::MessageTarget
{
public:
    explicit TakingWindow(CFileWatcher& watcher)
        : m_watcher(watcher)
    { }
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam) override
    {
        if (id == WM_FILE_WATCH_NOTIFY && m_watcher.TakeNotification(int(wParam)).m_action != 0)
            ++taken;
        return 0;
    }
    int taken = 0;

private:
    CFileWatcher& m_watcher;
};

void BM_ChangeToRecordInWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    CFileWatcher watcher;
    TakingWindow window(watcher);
    if (!watcher.AddDirectory(dir.path(), 0, CFileWatcher::kChangeLastWrite)) {
        state.SkipWithError("cannot watch the folder");
        return;
    }
    watcher.SetNotifyWindow(dir.path(), window.handle());
    QFile file(dir.filePath(QStringLiteral("capture.png")));
    for (auto _ : state) {
        const int before = window.taken;
        const auto start = std::chrono::steady_clock::now();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("cannot write");
            return;
        }
        file.write("png", 3);
        file.close();
        while (window.taken == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_ChangeToRecordInWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
