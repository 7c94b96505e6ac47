#include "details/update/MainCommands.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

std::function<void(int)>& Handler()
{
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

void SetMainCommandHandler(std::function<void(int commandId)> handler)
{
    Handler() = std::move(handler);
}

bool PostMainCommand(int commandId)
{
    if (!Handler() || !QCoreApplication::instance())
        return false;
    // Looked up again when it runs: the main window may have gone meanwhile.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [commandId] {
            if (Handler())
                Handler()(commandId);
        },
        Qt::QueuedConnection);
    return true;
}
