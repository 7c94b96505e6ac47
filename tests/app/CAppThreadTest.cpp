#include "app/CAppThread.h"

#include <QFile>

#include <gtest/gtest.h>

#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Counts its ticks; can be told to end itself after a number of ticks.
class CountingThread : public CAppThread
{
public:
    ~CountingThread() override { Stop(true); }

    bool Tick(bool last) override
    {
        m_workerId = ::gettid();
        (last ? m_lastTicks : m_ticks)++;
        return m_endAfter == 0 || m_ticks < m_endAfter;
    }

    void WaitForTicks(int count)
    {
        while (m_ticks < count)
            std::this_thread::sleep_for(1ms);
    }

    // Whether the worker waits without a time limit, as only a parked worker does: the
    // pause between ticks is a timed wait. Read from the system call it is blocked in.
    bool IsParked() const
    {
        QFile syscall(QStringLiteral("/proc/self/task/%1/syscall").arg(m_workerId.load()));
        if (!syscall.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> fields = syscall.readAll().trimmed().split(' ');
        // number, then the arguments: futex's fourth is its timeout
        return fields.size() > 4 && fields[0].toLong() == SYS_futex && fields[4] == "0x0";
    }

    std::atomic<pid_t> m_workerId = 0;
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
    // A tick already under way may still finish; then the worker parks.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!thread.IsParked()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the suspended worker never parked";
        std::this_thread::yield();
    }
    const int ticksWhileSuspended = thread.m_ticks;
    EXPECT_TRUE(thread.IsParked());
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
