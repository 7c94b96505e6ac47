#include "platform/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[] = { SIGTERM, SIGHUP };

std::atomic<int> s_wakeWriteFd { -1 };
int s_wakeReadFd = -1;
struct sigaction s_previous[std::size(kSignals)];

void onTerminationSignal(int)
{
    const int saved = errno;
    const int fd = s_wakeWriteFd.load();
    if (fd >= 0) {
        const char byte = 1;
        (void)!::write(fd, &byte, 1);
    }
    errno = saved;
}

bool openWakePipe()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    s_wakeReadFd = fds[0];
    s_wakeWriteFd.store(fds[1]);
    return true;
}

void closeWakePipe()
{
    const int writeFd = s_wakeWriteFd.exchange(-1);
    if (writeFd >= 0)
        ::close(writeFd);
    if (s_wakeReadFd >= 0)
        ::close(s_wakeReadFd);
    s_wakeReadFd = -1;
}

} // namespace

SessionEnd::SessionEnd(QObject* parent)
    : QObject(parent)
{
#ifndef QT_NO_SESSIONMANAGER
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { emit endRequested(); });
#endif
    if (s_wakeWriteFd.load() >= 0 || !openWakePipe())
        return;
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &s_previous[i]);
    m_notifier = std::make_unique<QSocketNotifier>(s_wakeReadFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { OnSignalled(); });
}

SessionEnd::~SessionEnd()
{
    if (!m_notifier)
        return;
    m_notifier.reset();
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &s_previous[i], nullptr);
    closeWakePipe();
}

void SessionEnd::OnSignalled()
{
    char bytes[16];
    bool signalled = false;
    while (::read(s_wakeReadFd, bytes, sizeof bytes) > 0)
        signalled = true;
    if (signalled)
        emit endRequested();
}

} // namespace platform
