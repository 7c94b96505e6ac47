#include "platform/KeySource.h"

#include "platform/VirtualKeys.h"
#include "tests/support/FakeKeySource.h"

#include <gtest/gtest.h>

namespace {

// These tests run without an X display.
TEST(KeySourceTest, WithoutADisplayTheSourceRefusesCleanly)
{
    EXPECT_EQ(platform::keySource().setHook([](const platform::KeyEvent&) {}), 0);
    EXPECT_FALSE(platform::keySource().isKeyDown(platform::VK_LSHIFT));

    testsupport::MessageRecorder window;
    EXPECT_EQ(platform::keySource().registerHotKey(window.handle(), 1002, 0, platform::VK_SNAPSHOT, 0x7F01),
        platform::ERROR_NOT_SUPPORTED);
    EXPECT_FALSE(platform::keySource().unregisterHotKey(window.handle(), 1002));
    platform::keySource().removeHook(1);
}

TEST(KeySourceTest, StandInTakesThePlaceOfTheSessionSource)
{
    platform::KeySource* session = &platform::keySource();
    {
        testsupport::FakeKeySource standIn;
        EXPECT_EQ(&platform::keySource(), &standIn);
    }
    EXPECT_EQ(&platform::keySource(), session);
}

} // namespace
