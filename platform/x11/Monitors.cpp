#include "platform/x11/Monitors.h"

#include "platform/x11/XDisplay.h"

#include <memory>
#include <mutex>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#undef None
#undef Bool
#undef Status
#undef Success

namespace platform::x11 {
namespace {

struct MonitorsDeleter
{
    void operator()(XRRMonitorInfo* monitors) const { XRRFreeMonitors(monitors); }
};

struct AtomNameDeleter
{
    void operator()(char* name) const { XFree(name); }
};

// A connection of its own, opened on first use and kept: the list is read from any
// thread, and a connection closed while another thread opens one is what the extension
// libraries cannot stand.
class MonitorSource
{
public:
    static MonitorSource& instance()
    {
        static MonitorSource source;
        return source;
    }

    std::optional<std::vector<MonitorInfo>> monitors()
    {
        const std::lock_guard guard(m_lock);
        Display* display = this->display();
        if (!display)
            return std::nullopt;

        std::vector<MonitorInfo> result;
        if (m_hasMonitors) {
            int count = 0;
            const std::unique_ptr<XRRMonitorInfo, MonitorsDeleter> list(
                XRRGetMonitors(display, DefaultRootWindow(display), 1, &count));
            for (int i = 0; list && i < count; ++i) {
                const XRRMonitorInfo& monitor = list.get()[i];
                const std::unique_ptr<char, AtomNameDeleter> atomName(XGetAtomName(display, monitor.name));
                result.push_back({ atomName ? QString::fromUtf8(atomName.get()) : QString(),
                    QRect(monitor.x, monitor.y, monitor.width, monitor.height), monitor.primary != 0 });
            }
        }
        if (result.empty()) {
            // The whole root window as it is now.
            const std::optional<QRect> root = rootWindowRect(display);
            if (!root)
                return std::nullopt;
            result.push_back({ QString(), *root, true });
        }
        return result;
    }

    std::optional<QRect> rootGeometry()
    {
        const std::lock_guard guard(m_lock);
        return rootWindowRect(display());
    }

private:
    MonitorSource() = default;

    // Opens the connection on first use; null without an X display. The caller holds m_lock.
    Display* display()
    {
        if (!m_display) {
            m_display = openDisplay([this](Display* display) {
                int eventBase = 0;
                int errorBase = 0;
                int major = 0;
                int minor = 0;
                m_hasMonitors = XRRQueryExtension(display, &eventBase, &errorBase)
                    && XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 5));
            });
        }
        return m_display.get();
    }

    std::mutex m_lock;
    DisplayPtr m_display; // guarded by m_lock
    bool m_hasMonitors = false;
};

} // namespace

std::optional<std::vector<MonitorInfo>> monitors()
{
    return MonitorSource::instance().monitors();
}

std::optional<QRect> rootGeometry()
{
    return MonitorSource::instance().rootGeometry();
}

} // namespace platform::x11
