#include "tests/mainwnd/XWindowState.h"

#include <X11/Xlib.h>

namespace {
constexpr int kXViewable = IsViewable;
constexpr int kXMapNotify = MapNotify;
constexpr int kXUnmapNotify = UnmapNotify;
constexpr long kXStructureNotifyMask = StructureNotifyMask;
} // namespace
#undef None
#undef Bool
#undef Status

namespace x11test {
namespace {

// A window that is gone answers with an error, which is expected here and must not end
// the program as Xlib's default handler would.
bool s_failed = false;
int recordError(Display*, XErrorEvent*)
{
    s_failed = true;
    return 0;
}

class ErrorTrap
{
public:
    explicit ErrorTrap(Display* display)
        : m_display(display)
    {
        XSync(m_display, 0);
        s_failed = false;
        m_previous = XSetErrorHandler(recordError);
    }
    ~ErrorTrap() { XSetErrorHandler(m_previous); }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    // Whether any request since the trap was set failed.
    [[nodiscard]] bool failed() const
    {
        XSync(m_display, 0);
        return s_failed;
    }

private:
    Display* m_display;
    XErrorHandler m_previous = nullptr;
};

} // namespace

std::optional<ServerWindow> serverWindow(quintptr window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    std::optional<ServerWindow> state;
    {
        const ErrorTrap trap(display);
        XWindowAttributes attributes {};
        const Window root = DefaultRootWindow(display);
        int x = 0;
        int y = 0;
        Window child = 0;
        if (XGetWindowAttributes(display, Window(window), &attributes)
            && XTranslateCoordinates(display, Window(window), root, 0, 0, &x, &y, &child)) {
            ServerWindow found;
            found.viewable = attributes.map_state == kXViewable;
            found.client = QRect(x, y, attributes.width, attributes.height);
            // Up to the child of the root: the frame a window manager put round it.
            Window top = Window(window);
            for (;;) {
                Window rootOfTree = 0;
                Window parent = 0;
                Window* children = nullptr;
                unsigned int count = 0;
                if (!XQueryTree(display, top, &rootOfTree, &parent, &children, &count))
                    break;
                if (children)
                    XFree(children);
                if (parent == root || parent == 0)
                    break;
                top = parent;
            }
            XWindowAttributes frame {};
            if (XGetWindowAttributes(display, top, &frame))
                found.frame = QRect(frame.x, frame.y, frame.width + 2 * frame.border_width,
                    frame.height + 2 * frame.border_width);
            if (!trap.failed())
                state = found;
        }
    }
    XCloseDisplay(display);
    return state;
}

struct MapWatch::Connection
{
    Display* display = nullptr;
    Window window = 0;
};

MapWatch::MapWatch(quintptr window)
    : m_connection(std::make_unique<Connection>())
{
    m_connection->display = XOpenDisplay(nullptr);
    m_connection->window = Window(window);
    if (!m_connection->display)
        return;
    XSelectInput(m_connection->display, m_connection->window, kXStructureNotifyMask);
    // Watching from here on, not from the next request.
    XSync(m_connection->display, 0);
}

MapWatch::~MapWatch()
{
    if (m_connection->display)
        XCloseDisplay(m_connection->display);
}

bool MapWatch::isOpen() const
{
    return m_connection->display != nullptr;
}

std::vector<bool> MapWatch::changes()
{
    Display* display = m_connection->display;
    if (!display)
        return m_changes;
    // After the round trip every event of a request the server has handled is queued.
    XSync(display, 0);
    while (XPending(display) > 0) {
        XEvent event {};
        XNextEvent(display, &event);
        if (event.type != kXMapNotify && event.type != kXUnmapNotify)
            continue;
        const bool mapped = event.type == kXMapNotify;
        if (m_changes.empty() || m_changes.back() != mapped)
            m_changes.push_back(mapped);
    }
    return m_changes;
}

} // namespace x11test
