#include "platform/MidRunExit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace platform {

namespace {

std::atomic<bool> s_armed { false };

void endAtOnce(int status, void*)
{
    if (!s_armed.load())
        return;
    // What a one-shot start printed (a path, a report) still reaches its reader.
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace

MidRunExit::MidRunExit()
{
    static const bool registered = ::on_exit(endAtOnce, nullptr) == 0;
    s_armed.store(registered);
}

MidRunExit::~MidRunExit()
{
    s_armed.store(false);
}

} // namespace platform
