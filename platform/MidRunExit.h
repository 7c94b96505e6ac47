#pragma once

#include <functional>
#include <thread>

namespace platform {

// Ends the process at once, with the status asked for, when exit() is called while the
// program runs: Qt's X11 plugin calls exit(1) when its X connection breaks, and Xlib
// does the same on an I/O error. The exit handlers and static destructors would
// otherwise run while worker threads still wait or work, and one that waits for them
// never returns. Armed from construction, after the Qt application is made (so that
// this comes before Qt's own exit handlers), until destruction. One at a time. UI thread.
class MidRunExit
{
public:
    MidRunExit();
    ~MidRunExit();
    MidRunExit(const MidRunExit&) = delete;
    MidRunExit& operator=(const MidRunExit&) = delete;
};

// What an object of one thread does before such an end, as its own destruction would
// (stop its workers, remove what they reserved): it runs only when exit() is called on
// the thread that made it, last made first, and must not wait for any event loop.
class MidRunExitAction
{
public:
    explicit MidRunExitAction(std::function<void()> action);
    ~MidRunExitAction();
    MidRunExitAction(const MidRunExitAction&) = delete;
    MidRunExitAction& operator=(const MidRunExitAction&) = delete;

private:
    friend void runMidRunExitActions();

    std::function<void()> m_action;
    std::thread::id m_thread;
};

} // namespace platform
