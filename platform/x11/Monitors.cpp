#include "platform/x11/Monitors.h"

#include "platform/x11/XDisplay.h"

#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#undef None
#undef Bool
#undef Status
#undef Success

namespace platform::x11 {
namespace {

struct DisplayDeleter
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct MonitorsDeleter
{
    void operator()(XRRMonitorInfo* monitors) const { XRRFreeMonitors(monitors); }
};

struct AtomNameDeleter
{
    void operator()(char* name) const { XFree(name); }
};

} // namespace

std::optional<std::vector<MonitorInfo>> monitors()
{
    const auto name = displayName();
    if (!name)
        return std::nullopt;
    // A connection of its own: the list is read rarely and from any thread.
    const std::unique_ptr<Display, DisplayDeleter> display(XOpenDisplay(name->constData()));
    if (!display)
        return std::nullopt;
    const ::Window root = DefaultRootWindow(display.get());

    std::vector<MonitorInfo> result;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XRRQueryExtension(display.get(), &eventBase, &errorBase) && XRRQueryVersion(display.get(), &major, &minor)
        && (major > 1 || (major == 1 && minor >= 5))) {
        int count = 0;
        const std::unique_ptr<XRRMonitorInfo, MonitorsDeleter> list(XRRGetMonitors(display.get(), root, 1, &count));
        for (int i = 0; list && i < count; ++i) {
            const XRRMonitorInfo& monitor = list.get()[i];
            const std::unique_ptr<char, AtomNameDeleter> atomName(XGetAtomName(display.get(), monitor.name));
            result.push_back({ atomName ? QString::fromUtf8(atomName.get()) : QString(),
                QRect(monitor.x, monitor.y, monitor.width, monitor.height), monitor.primary != 0 });
        }
    }
    if (result.empty()) {
        const int screen = DefaultScreen(display.get());
        result.push_back({ QString(),
            QRect(0, 0, DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)), true });
    }
    return result;
}

} // namespace platform::x11
