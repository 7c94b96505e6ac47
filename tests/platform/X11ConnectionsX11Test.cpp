// The program's own connections to the X server used from several threads at once: the
// monitor list (read at each capture's start), the screen grab (on the sessions'
// threads and the one that readies it) and the keyboard (on the UI thread).
#include "platform/KeySource.h"
#include "platform/x11/Monitors.h"
#include "platform/x11/RootGrab.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class X11ConnectionsTest : public testsupport::X11Test
{
};

TEST_F(X11ConnectionsTest, MonitorListsGrabsAndKeyboardOnSeveralThreadsAtOnce)
{
    // The extension libraries' records of which connection uses which extension are
    // process-wide: connections opened and closed on one thread while another thread
    // opens its own once corrupted them.
    const auto reference = platform::x11::monitors();
    ASSERT_TRUE(reference);
    constexpr int kThreads = 6;
    constexpr int kRounds = 100;
    std::atomic<int> wrongLists { 0 };
    std::atomic<int> failedGrabs { 0 };
    std::atomic<int> running { kThreads };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                const auto listed = platform::x11::monitors();
                if (!listed || listed->size() != reference->size())
                    ++wrongLists;
                // The process's first grab opens its connection half-way, as a capture
                // does while the monitor lists come and go.
                if (t == 0 && round >= kRounds / 2 && platform::x11::grabRoot(QRect(round, 0, 32, 16)).image.isNull())
                    ++failedGrabs;
            }
            --running;
        });
    }
    // Meanwhile the UI thread opens and closes the keyboard's connection a few times.
    int keyboardOpenings = 0;
    for (int opening = 0; opening < 5 && running.load() > 0; ++opening) {
        const platform::KeyHookId hook = platform::keySource().setHook([](const platform::KeyEvent&) {});
        keyboardOpenings += hook != 0 ? 1 : 0;
        platform::keySource().removeHook(hook);
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrongLists.load(), 0);
    EXPECT_EQ(failedGrabs.load(), 0);
    EXPECT_GT(keyboardOpenings, 0);
}

} // namespace
