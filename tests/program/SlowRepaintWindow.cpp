#include "tests/program/SlowRepaintWindow.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <X11/Xlib.h>

namespace programtest {

struct SlowRepaintWindow::State
{
    Display* display = nullptr;
    Window window = 0;
    std::atomic<bool> stop { false };
    std::atomic<bool> painted { false };
    std::thread thread;
};

SlowRepaintWindow::SlowRepaintWindow(const QRect& area, QRgb colour, int delayMs)
    : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    state.display = XOpenDisplay(nullptr);
    if (!state.display)
        return;
    XSetWindowAttributes attributes {};
    attributes.background_pixmap = 0; // None: exposed parts keep the old pixels
    attributes.override_redirect = True;
    attributes.event_mask = ExposureMask;
    state.window = XCreateWindow(state.display, DefaultRootWindow(state.display), area.x(), area.y(),
        unsigned(area.width()), unsigned(area.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWBackPixmap | CWOverrideRedirect | CWEventMask, &attributes);
    XMapWindow(state.display, state.window);
    XFlush(state.display);
    state.thread = std::thread([&state, colour, delayMs, area] {
        GC gc = XCreateGC(state.display, state.window, 0, nullptr);
        XSetForeground(state.display, gc, colour & 0xFFFFFF);
        while (!state.stop) {
            if (XPending(state.display) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            XEvent event;
            XNextEvent(state.display, &event);
            if (event.type != Expose)
                continue;
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            XFillRectangle(state.display, state.window, gc, 0, 0, unsigned(area.width()), unsigned(area.height()));
            XSync(state.display, False);
            state.painted = true;
        }
        XFreeGC(state.display, gc);
    });
}

SlowRepaintWindow::~SlowRepaintWindow()
{
    if (!m_state->display)
        return;
    m_state->stop = true;
    if (m_state->thread.joinable())
        m_state->thread.join();
    XDestroyWindow(m_state->display, m_state->window);
    XCloseDisplay(m_state->display);
}

bool SlowRepaintWindow::painted() const
{
    return m_state->painted;
}

} // namespace programtest
