// Calls exit() while another thread waits on an event, as Qt's X11 plugin does when its
// display goes away under a capture waiting for its preview.
//   hub:   nothing else; the exit handlers must not wait for the waiter (status 1).
//   guard: behind a MidRunExit whose action releases the waiter and prints "released",
//          with an exit handler before it that would wait forever (status 3).
#include "platform/MidRunExit.h"
#include "platform/SyncEvent.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');
    return end != std::string::npos && end + 2 < text.size() && text[end + 2] == 'S';
}

// Its destructor runs among the exit handlers and waits forever.
struct WaitsAtExit
{
    ~WaitsAtExit() { s_never.wait(); }
};

// A thread that waits for `event`, once it sleeps in that wait.
std::thread sleepingWaiter(platform::SyncEvent& event)
{
    std::atomic<long> tid { 0 };
    std::thread waiter([&tid, &event] {
        tid = ::syscall(SYS_gettid);
        event.wait();
    });
    while (tid.load() == 0 || !asleep(tid.load()))
        std::this_thread::yield();
    return waiter;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "hub") == 0) {
        sleepingWaiter(s_never).detach();
        std::exit(1);
    }
    if (std::strcmp(mode, "guard") == 0) {
        static WaitsAtExit waitsAtExit;
        const platform::MidRunExit guard;
        platform::SyncEvent release;
        std::thread waiter = sleepingWaiter(release);
        const platform::MidRunExitAction releaseWaiter([&] {
            release.set();
            waiter.join();
            std::fputs("released\n", stdout);
        });
        std::exit(3);
    }
    std::fputs("usage: exit_with_waiters_child hub|guard\n", stderr);
    return 2;
}
