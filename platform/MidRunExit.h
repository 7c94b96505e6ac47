#pragma once

namespace platform {

// Ends the process at once, with the status asked for, when exit() is called while the
// program runs: Qt's X11 plugin calls exit(1) when its X connection breaks, and Xlib
// does the same on an I/O error. The exit handlers and static destructors would
// otherwise run while worker threads still wait or work, and one that waits for them
// never returns. Armed from construction, after the Qt application is made (so that
// this comes before Qt's own exit handlers), until destruction, before main returns.
// One at a time. UI thread.
class MidRunExit
{
public:
    MidRunExit();
    ~MidRunExit();
    MidRunExit(const MidRunExit&) = delete;
    MidRunExit& operator=(const MidRunExit&) = delete;
};

} // namespace platform
