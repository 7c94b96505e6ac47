#include "capture/CMonitors.h"

#include "platform/x11/Monitors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

namespace {

// Qt's screens belong to the UI thread.
bool OnUiThread()
{
    return qGuiApp && QThread::currentThread() == qGuiApp->thread();
}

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
    if (!OnUiThread())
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
    if (OnUiThread()) {
        for (const QScreen* screen : QGuiApplication::screens())
            all = all.united(DevicePixels(screen));
    }
    return all;
}

CMonitor GetPrimaryMonitor(const std::vector<CMonitor>& monitors)
{
    const CMonitor* origin = nullptr;
    for (const CMonitor& monitor : monitors) {
        if (monitor.IsPrimary())
            return monitor;
        if (!origin && monitor.GetRect().contains(0, 0))
            origin = &monitor;
    }
    if (origin)
        return *origin;
    return monitors.empty() ? CMonitor() : monitors.front();
}
