#include "platform/x11/WindowHints.h"
#include "platform/x11/XDisplay.h"

#include <QWindow>

#include <algorithm>
#include <array>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
constexpr long kXNone = None;
constexpr int kXSuccess = Success;
constexpr int kXIsUnmapped = IsUnmapped;
constexpr long kXUrgencyHint = XUrgencyHint;
} // namespace
#undef None
#undef Bool
#undef Status
#undef Success

namespace platform::x11 {

namespace {

constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
constexpr long kSourcePager = 2;

Window nativeWindow(QWindow* window)
{
    return window && window->handle() ? Window(window->winId()) : Window(kXNone);
}

Atom atom(Display* display, const char* name)
{
    return XInternAtom(display, name, False);
}

std::optional<std::vector<Atom>> readStates(Display* display, Window window)
{
    Atom type = kXNone;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, atom(display, "_NET_WM_STATE"), 0, 1024, False, XA_ATOM, &type, &format,
            &count, &remaining, &data)
        != kXSuccess)
        return std::nullopt;
    std::vector<Atom> states;
    if (data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data); // format 32 arrives as longs
        states.assign(atoms, atoms + count);
    }
    if (data)
        XFree(data);
    return states;
}

// A client message to the window manager about `window`.
void sendToRoot(Display* display, Window window, Atom message, const std::array<long, 5>& data)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

} // namespace

namespace {

bool setNetWmState(QWindow* window, const char* stateName, bool on)
{
    Display* display = qtDisplay();
    const Window native = nativeWindow(window);
    if (!display || native == Window(kXNone))
        return false;
    const Atom stateAtom = atom(display, stateName);
    XWindowAttributes attributes = {};
    if (!XGetWindowAttributes(display, native, &attributes))
        return false;
    if (attributes.map_state != kXIsUnmapped) {
        // A mapped window's state belongs to the window manager (EWMH).
        sendToRoot(display, native, atom(display, "_NET_WM_STATE"),
            { on ? kNetWmStateAdd : kNetWmStateRemove, long(stateAtom), 0, kSourcePager, 0 });
        return true;
    }
    std::optional<std::vector<Atom>> states = readStates(display, native);
    if (!states)
        return false;
    std::erase(*states, stateAtom);
    if (on)
        states->push_back(stateAtom);
    XChangeProperty(display, native, atom(display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(states->data()), int(states->size()));
    XFlush(display);
    return true;
}

std::optional<bool> hasNetWmState(QWindow* window, const char* stateName)
{
    Display* display = qtDisplay();
    const Window native = nativeWindow(window);
    if (!display || native == Window(kXNone))
        return std::nullopt;
    const std::optional<std::vector<Atom>> states = readStates(display, native);
    if (!states)
        return std::nullopt;
    return std::find(states->begin(), states->end(), atom(display, stateName)) != states->end();
}

} // namespace

bool setSkipTaskbar(QWindow* window, bool skip)
{
    return setNetWmState(window, "_NET_WM_STATE_SKIP_TASKBAR", skip);
}

std::optional<bool> isSkipTaskbar(QWindow* window)
{
    return hasNetWmState(window, "_NET_WM_STATE_SKIP_TASKBAR");
}

bool setKeepAbove(QWindow* window, bool above)
{
    return setNetWmState(window, "_NET_WM_STATE_ABOVE", above);
}

std::optional<bool> isKeepAbove(QWindow* window)
{
    return hasNetWmState(window, "_NET_WM_STATE_ABOVE");
}

bool requestRaise(QWindow* window)
{
    Display* display = qtDisplay();
    const Window native = nativeWindow(window);
    if (!display || native == Window(kXNone))
        return false;
    constexpr long kStackAbove = 0; // Above, as in the core protocol
    sendToRoot(display, native, atom(display, "_NET_RESTACK_WINDOW"), { kSourcePager, kXNone, kStackAbove, 0, 0 });
    return true;
}

bool requestActivation(QWindow* window)
{
    Display* display = qtDisplay();
    const Window native = nativeWindow(window);
    if (!display || native == Window(kXNone))
        return false;
    sendToRoot(display, native, atom(display, "_NET_ACTIVE_WINDOW"), { kSourcePager, CurrentTime, 0, 0, 0 });
    return true;
}

bool setUrgencyHint(QWindow* window, bool urgent)
{
    Display* display = qtDisplay();
    const Window native = nativeWindow(window);
    if (!display || native == Window(kXNone))
        return false;
    XWMHints* current = XGetWMHints(display, native);
    XWMHints hints = current ? *current : XWMHints {};
    if (current)
        XFree(current);
    hints.flags = urgent ? (hints.flags | kXUrgencyHint) : (hints.flags & ~kXUrgencyHint);
    XSetWMHints(display, native, &hints);
    XFlush(display);
    return true;
}

std::optional<bool> hasUrgencyHint(QWindow* window)
{
    Display* display = qtDisplay();
    const Window native = nativeWindow(window);
    if (!display || native == Window(kXNone))
        return std::nullopt;
    XWMHints* hints = XGetWMHints(display, native);
    if (!hints)
        return false;
    const bool urgent = (hints->flags & kXUrgencyHint) != 0;
    XFree(hints);
    return urgent;
}

} // namespace platform::x11
