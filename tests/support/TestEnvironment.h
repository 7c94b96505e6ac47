#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace testsupport {

// Points HOME, the XDG folders and the runtime folder at a fresh temporary folder, so
// no test touches the user's files. Called once per test program, before Qt starts.
void isolateHome();

// The temporary home made by isolateHome.
QString homeFolder();

// True when the program was asked to run on X11 and a display is there.
bool hasX11Display();

// Runs the event loop until `done` holds or the time-out passes; returns `done()`.
bool processEventsUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace testsupport

namespace testsupport {

// Base of tests that need an X display: they are skipped where there is none.
class X11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!hasX11Display())
            GTEST_SKIP() << "needs an X display";
    }
};

} // namespace testsupport
