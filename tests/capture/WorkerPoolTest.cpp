#include "capture/image/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>
#include <vector>

using capture::WorkerPool;

namespace {

// How often each part ran.
std::vector<int> runParts(WorkerPool& pool, int parts)
{
    std::vector<std::atomic<int>> runs(size_t(std::max(parts, 0)));
    pool.run(parts, [&](int part) { ++runs[size_t(part)]; });
    std::vector<int> counts;
    for (const std::atomic<int>& count : runs)
        counts.push_back(count.load());
    return counts;
}

struct PartsCase
{
    const char* name;
    int threads;
    int parts;
};

constexpr PartsCase kPartsCases[] = {
    { "no worker: the caller does all", 0, 7 },
    { "one part stays on the caller", 3, 1 },
    { "fewer parts than threads", 4, 2 },
    { "as many parts as threads and caller", 3, 4 },
    { "many more parts than threads", 2, 500 },
    { "no parts", 2, 0 },
};

TEST(WorkerPoolTest, RunsEveryPartOnce)
{
    for (const PartsCase& c : kPartsCases) {
        SCOPED_TRACE(c.name);
        WorkerPool pool(c.threads);
        EXPECT_EQ(pool.threadCount(), c.threads);
        for (int round = 0; round < 3; ++round)
            EXPECT_EQ(runParts(pool, c.parts), std::vector<int>(size_t(c.parts), 1));
    }
}

TEST(WorkerPoolTest, WithoutWorkersEveryPartRunsOnTheCaller)
{
    WorkerPool pool(0);
    std::vector<std::thread::id> threads(5);
    pool.run(5, [&](int part) { threads[size_t(part)] = std::this_thread::get_id(); });
    EXPECT_EQ(threads, std::vector<std::thread::id>(5, std::this_thread::get_id()));
}

TEST(WorkerPoolTest, PartsRunSideBySide)
{
    // Each part waits for all the others to start: this ends only when the one worker
    // and the caller run the two parts at the same time.
    WorkerPool pool(1);
    std::latch started(2);
    pool.run(2, [&](int) { started.arrive_and_wait(); });
    EXPECT_TRUE(started.try_wait());
}

TEST(WorkerPoolTest, JobsFromSeveralThreadsAtOnce)
{
    WorkerPool pool(3);
    constexpr int kCallers = 4;
    std::vector<std::vector<int>> counts(kCallers);
    std::vector<std::thread> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
        callers.emplace_back([&, caller] {
            std::vector<int> runs(37, 0);
            for (int round = 0; round < 50; ++round) {
                const std::vector<int> once = runParts(pool, 37);
                for (size_t part = 0; part < runs.size(); ++part)
                    runs[part] += once[part];
            }
            counts[size_t(caller)] = runs;
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    for (const std::vector<int>& runs : counts)
        EXPECT_EQ(runs, std::vector<int>(37, 50));
}

TEST(WorkerPoolTest, APartMayRunAJobOfItsOwn)
{
    WorkerPool pool(2);
    std::vector<std::vector<int>> inner(3);
    pool.run(3, [&](int part) { inner[size_t(part)] = runParts(pool, 10); });
    for (const std::vector<int>& runs : inner)
        EXPECT_EQ(runs, std::vector<int>(10, 1));
}

} // namespace
