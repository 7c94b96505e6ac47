#include "platform/SyncEvent.h"

#include <gtest/gtest.h>

#include <thread>

using platform::SyncEvent;
using namespace std::chrono_literals;

TEST(SyncEventTest, ManualResetStaysSignalledAutoResetReleasesOnce)
{
    SyncEvent manual(SyncEvent::Reset::Manual);
    SyncEvent automatic(SyncEvent::Reset::Auto);
    EXPECT_FALSE(manual.wait(0ms));
    manual.set();
    automatic.set();
    EXPECT_TRUE(manual.wait(0ms));
    EXPECT_TRUE(manual.wait(0ms));
    EXPECT_TRUE(automatic.wait(0ms));
    EXPECT_FALSE(automatic.wait(0ms));
    manual.reset();
    EXPECT_FALSE(manual.isSet());
}

TEST(SyncEventTest, WaitAnyReturnsTheSignalledIndex)
{
    SyncEvent a, b, c(SyncEvent::Reset::Auto);
    EXPECT_FALSE(SyncEvent::waitAny({&a, &b, &c}, 10ms).has_value());

    std::thread setter([&] {
        std::this_thread::sleep_for(20ms);
        c.set();
    });
    EXPECT_EQ(SyncEvent::waitAny({&a, &b, &c}), 2u);
    setter.join();
    EXPECT_FALSE(c.isSet()); // auto-reset consumed by the wait

    b.set();
    a.set();
    EXPECT_EQ(SyncEvent::waitAny({&a, &b}, 0ms), 0u); // lowest index wins
}
