// Calls exit() while another thread waits on an event that is never set, as Qt's X11
// plugin does when its display goes away under a capture waiting for its preview.
//   hub:   nothing else; the exit handlers must not wait for the waiter (status 1).
//   guard: behind a MidRunExit, with an exit handler before it that would wait forever
//          (status 3).
#include "platform/MidRunExit.h"
#include "platform/SyncEvent.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

platform::SyncEvent s_never;

// Whether the thread `tid` of this process sleeps in the kernel.
bool asleep(long tid)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');
    return end != std::string::npos && end + 2 < text.size() && text[end + 2] == 'S';
}

// Its destructor runs among the exit handlers and waits as long as the waiter does.
struct WaitsAtExit
{
    ~WaitsAtExit() { s_never.wait(); }
};

void startWaiterAndWaitTillItSleeps()
{
    std::atomic<long> tid { 0 };
    std::thread([&tid] {
        tid = ::syscall(SYS_gettid);
        s_never.wait();
    }).detach();
    while (tid.load() == 0 || !asleep(tid.load()))
        std::this_thread::yield();
}

} // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "hub") == 0) {
        startWaiterAndWaitTillItSleeps();
        std::exit(1);
    }
    if (std::strcmp(mode, "guard") == 0) {
        static WaitsAtExit waitsAtExit;
        const platform::MidRunExit guard;
        startWaiterAndWaitTillItSleeps();
        std::exit(3);
    }
    std::fputs("usage: exit_with_waiters_child hub|guard\n", stderr);
    return 2;
}
