#include "platform/x11/XDisplay.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace platform::x11 {

std::optional<QByteArray> displayName()
{
    if (!qGuiApp)
        return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return std::nullopt;
    return QByteArray(XDisplayString(x11->display()));
}

} // namespace platform::x11
