// The shutter opens the sound libraries at its first play, not with the program, and a
// machine without a sound device plays it in silence, as often as asked.
#include "capture/ShutterSound.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

bool loaded(const char* library)
{
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(ShutterSoundTest, TheSoundLibrariesAreOpenedAtTheFirstPlay)
{
    if (loaded("libcanberra.so.0"))
        GTEST_SKIP() << "an earlier test of this process played the shutter";
    capture::ShutterSound shutter;
    EXPECT_FALSE(loaded("libcanberra.so.0")) << "made, not yet played";
    shutter.play();
    EXPECT_TRUE(loaded("libcanberra.so.0"));
    EXPECT_TRUE(loaded("libasound.so.2"));
    shutter.play();
    capture::ShutterSound another;
    another.play();
}

} // namespace
