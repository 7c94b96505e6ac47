#include "platform/x11/DockWindow.h"
#include "platform/x11/XDisplay.h"

#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
constexpr long kXNone = None;
constexpr int kXSuccess = Success;
} // namespace
#undef None
#undef Bool
#undef Status
#undef Success

namespace platform::x11 {

namespace {

// A property of 32-bit items (which Xlib hands over as longs).
std::optional<std::vector<unsigned long>> readList(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = kXNone;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 65536, False, type, &actualType,
            &format, &count, &remaining, &data)
        != kXSuccess)
        return std::nullopt;
    std::optional<std::vector<unsigned long>> items;
    if (data && actualType == type && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.emplace(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

} // namespace

bool setDockWindowType(QWindow* window)
{
    Display* display = qtDisplay();
    if (!display || !window)
        return false;
    const Window native = Window(window->winId());
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, native, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(&dock), 1);
    XFlush(display);
    return true;
}

std::optional<bool> isDockWindowType(QWindow* window)
{
    Display* display = qtDisplay();
    if (!display || !window || !window->handle())
        return std::nullopt;
    const auto types = readList(display, Window(window->winId()), "_NET_WM_WINDOW_TYPE", XA_ATOM);
    if (!types)
        return false;
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    return types->size() == 1 && types->front() == dock;
}

std::optional<std::vector<quintptr>> clientStackingOrder()
{
    Display* display = qtDisplay();
    if (!display)
        return std::nullopt;
    const auto clients = readList(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    if (!clients)
        return std::nullopt;
    return std::vector<quintptr>(clients->begin(), clients->end());
}

} // namespace platform::x11
