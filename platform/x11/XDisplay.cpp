#include "platform/x11/XDisplay.h"

#include <QGuiApplication>

#include <mutex>

#include <X11/Xlib.h>

namespace platform::x11 {

namespace {

QNativeInterface::QX11Application* qtX11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

// Constant-initialised, so it outlives the connections that statics close at exit.
constinit std::mutex s_connectionsLock;

} // namespace

Display* qtDisplay()
{
    auto* x11 = qtX11();
    return x11 ? x11->display() : nullptr;
}

xcb_connection_t* qtConnection()
{
    auto* x11 = qtX11();
    return x11 ? x11->connection() : nullptr;
}

std::optional<QByteArray> displayName()
{
    Display* display = qtDisplay();
    if (!display)
        return std::nullopt;
    return QByteArray(XDisplayString(display));
}

void DisplayCloser::operator()(Display* display) const
{
    const std::lock_guard guard(s_connectionsLock);
    XCloseDisplay(display);
}

DisplayPtr openDisplay(const std::function<void(Display*)>& setUp)
{
    const auto name = displayName();
    if (!name)
        return nullptr;
    const std::lock_guard guard(s_connectionsLock);
    Display* display = XOpenDisplay(name->constData());
    if (display && setUp)
        setUp(display);
    return DisplayPtr(display);
}

std::optional<QRect> rootWindowRect(Display* display)
{
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!display || !XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return QRect(0, 0, int(width), int(height));
}

} // namespace platform::x11
