#include "capture/CMonitors.h"

#include "platform/x11/Monitors.h"
#include "platform/x11/RootGrab.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QRect DevicePixels(const QScreen* screen)
{
    const QRect logical = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
        qRound(logical.height() * ratio));
}

} // namespace

CMonitors::CMonitors()
{
    if (const auto monitors = platform::x11::monitors()) {
        for (const platform::x11::MonitorInfo& monitor : *monitors)
            m_monitors.emplace_back(monitor.geometry, monitor.primary);
        return;
    }
    if (!qGuiApp)
        return;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        m_monitors.emplace_back(DevicePixels(screen), screen == primary);
}

QRect GetVirtualScreenRect()
{
    if (const auto root = platform::x11::rootGeometry())
        return *root;
    QRect all;
    if (qGuiApp) {
        for (const QScreen* screen : QGuiApplication::screens())
            all = all.united(DevicePixels(screen));
    }
    return all;
}
