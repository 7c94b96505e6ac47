#include "platform/MessageTarget.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

const platform::MessageId kBenchMessage = platform::registerMessage(QStringLiteral("bench-message"));

class CountingTarget : public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId, platform::WParam, platform::LParam) override
    {
        return ++m_count;
    }
    qint64 m_count = 0;
};

// A post and its delivery through the event loop: the cost every capture message pays.
void BM_PostAndDeliver(benchmark::State& state)
{
    CountingTarget target;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::postMessage(target.handle(), kBenchMessage));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PostAndDeliver);

void BM_RegisterKnownMessage(benchmark::State& state)
{
    const QString name = QStringLiteral("9F999A79-FD7A-49E4-9897-F7EFFEF5F16E");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::registerMessage(name));
}
BENCHMARK(BM_RegisterKnownMessage);

} // namespace
