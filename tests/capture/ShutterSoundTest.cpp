// The shutter opens the sound libraries at its first play, not with the program, and a
// machine without a sound device plays it in silence, as often as asked.
#include "capture/ShutterSound.h"
#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(ShutterSoundTest, TheSoundLibrariesAreOpenedAtTheFirstPlay)
{
    if (testsupport::isLoaded("libcanberra.so.0"))
        GTEST_SKIP() << "an earlier test of this process played the shutter";
    capture::ShutterSound shutter;
    EXPECT_FALSE(testsupport::isLoaded("libcanberra.so.0")) << "made, not yet played";
    shutter.play();
    EXPECT_TRUE(testsupport::isLoaded("libcanberra.so.0"));
    EXPECT_TRUE(testsupport::isLoaded("libasound.so.2"));
    shutter.play();
    capture::ShutterSound another;
    another.play();
}

} // namespace
