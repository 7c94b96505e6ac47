#include "platform/MidRunExit.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace platform {

void runMidRunExitActions();

namespace {

std::atomic<bool> s_armed { false };

struct Actions
{
    std::mutex lock;
    std::vector<MidRunExitAction*> list; // in the order they were made
};

// Never destroyed: it is read from inside exit().
Actions& actions()
{
    static Actions* const instance = new Actions;
    return *instance;
}

void endAtOnce(int status, void*)
{
    if (!s_armed.load())
        return;
    runMidRunExitActions();
    // What a one-shot start printed (a path, a report) still reaches its reader.
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace

// Only this thread's actions run, and only this thread could destroy them, so they
// run outside the lock: one may stop a worker that makes or drops an action of its own.
void runMidRunExitActions()
{
    std::vector<MidRunExitAction*> ours;
    {
        const std::lock_guard guard(actions().lock);
        std::copy_if(actions().list.rbegin(), actions().list.rend(), std::back_inserter(ours),
            [](const MidRunExitAction* action) { return action->m_thread == std::this_thread::get_id(); });
    }
    for (MidRunExitAction* action : ours)
        action->m_action();
}

MidRunExit::MidRunExit()
{
    static const bool registered = ::on_exit(endAtOnce, nullptr) == 0;
    s_armed.store(registered);
}

MidRunExit::~MidRunExit()
{
    s_armed.store(false);
}

MidRunExitAction::MidRunExitAction(std::function<void()> action)
    : m_action(std::move(action))
    , m_thread(std::this_thread::get_id())
{
    const std::lock_guard guard(actions().lock);
    actions().list.push_back(this);
}

MidRunExitAction::~MidRunExitAction()
{
    const std::lock_guard guard(actions().lock);
    std::erase(actions().list, this);
}

} // namespace platform
