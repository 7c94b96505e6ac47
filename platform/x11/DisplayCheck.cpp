#include "platform/x11/DisplayCheck.h"

#include <QtGlobal>

#include <xcb/xcb.h>

namespace platform::x11 {

std::optional<QString> displayOpenProblem()
{
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty())
        return QStringLiteral("cannot open the X display (DISPLAY is not set)");
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("cannot open the X display \"%1\"").arg(QString::fromLocal8Bit(name));
    return std::nullopt;
}

} // namespace platform::x11
