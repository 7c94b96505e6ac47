#include "platform/OffScreenForGrab.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>

namespace platform {

void takeOffScreenForGrab(QWidget* window)
{
    window->hide();
    QGuiApplication::sync();
    QThread::msleep(kOffScreenForGrabDelay);
}

} // namespace platform
