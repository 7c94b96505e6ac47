#include "app/CAppThread.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Counts its ticks; can be told to end itself after a number of ticks.
class CountingThread : public CAppThread
{
public:
    ~CountingThread() override { Stop(true); }

    bool Tick(bool last) override
    {
        (last ? m_lastTicks : m_ticks)++;
        return m_endAfter == 0 || m_ticks < m_endAfter;
    }

    void WaitForTicks(int count)
    {
        while (m_ticks < count)
            std::this_thread::sleep_for(1ms);
    }

    std::atomic<int> m_ticks = 0;
    std::atomic<int> m_lastTicks = 0;
    int m_endAfter = 0;
};

} // namespace

TEST(CAppThreadTest, FinishingStopGivesExactlyOneLastTick)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start());
    thread.WaitForTicks(2);
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_TRUE(thread.Stop(false));
    EXPECT_EQ(thread.m_lastTicks, 1);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(CAppThreadTest, ImmediateStopGivesNoLastTick)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start());
    thread.WaitForTicks(1);
    thread.Stop(true);
    EXPECT_EQ(thread.m_lastTicks, 0);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(CAppThreadTest, SuspendedThreadTicksNoMoreAndStillStops)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start());
    thread.WaitForTicks(1);
    ASSERT_TRUE(thread.Suspend());
    EXPECT_TRUE(thread.IsSuspended());
    std::this_thread::sleep_for(30ms); // a tick already under way may still finish
    const int ticksWhileSuspended = thread.m_ticks;
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(thread.m_ticks, ticksWhileSuspended);

    ASSERT_TRUE(thread.Resume());
    EXPECT_FALSE(thread.IsSuspended());
    thread.WaitForTicks(ticksWhileSuspended + 1);

    thread.Suspend();
    thread.Stop(false); // resumes first, so the finish is seen
    EXPECT_EQ(thread.m_lastTicks, 1);
    EXPECT_FALSE(thread.IsSuspended());
}

TEST(CAppThreadTest, TickReturningFalseEndsTheThread)
{
    CountingThread thread;
    thread.m_endAfter = 3;
    ASSERT_TRUE(thread.Start());
    thread.WaitForTicks(3);
    thread.Stop(false); // the worker has ended on its own: no last tick is owed
    EXPECT_EQ(thread.m_ticks, 3);
    EXPECT_EQ(thread.m_lastTicks, 0);
}

TEST(CAppThreadTest, StartingARunningThreadStopsTheOldOneAtOnce)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start());
    thread.WaitForTicks(1);
    ASSERT_TRUE(thread.Start());
    EXPECT_EQ(thread.m_lastTicks, 0);
    const int before = thread.m_ticks;
    thread.WaitForTicks(before + 1);
    thread.Stop(true);
}
