#include "platform/x11/XDisplay.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace platform::x11 {

namespace {

QNativeInterface::QX11Application* qtX11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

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

} // namespace platform::x11
