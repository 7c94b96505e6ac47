#include "platform/OffScreenForGrab.h"

#include "platform/x11/ClientWindows.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

namespace platform {

namespace {
constexpr unsigned long kLeavePollMs = 10;
constexpr qint64 kLeaveLimitMs = 2000;
} // namespace

void takeOffScreenForGrab(QWidget* window)
{
    const quintptr shown = window->isVisible() ? quintptr(window->winId()) : 0;
    const quintptr frame = shown ? x11::topLevelHolding(shown) : 0;
    window->hide();
    QGuiApplication::sync();
    QElapsedTimer leaving;
    leaving.start();
    while ((x11::isViewable(shown) || x11::isViewable(frame)) && leaving.elapsed() < kLeaveLimitMs)
        QThread::msleep(kLeavePollMs);
    QThread::msleep(kOffScreenForGrabDelay);
}

} // namespace platform
