#include "platform/LocalSocket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::runtime {
namespace {

bool toAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// Waits for `events` until the deadline; false when it passed first.
bool waitFor(int descriptor, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry { descriptor, events, 0 };
        const qint64 left = deadline.remainingTime();
        const int ready = ::poll(&entry, 1, left < 0 ? -1 : int(qMin<qint64>(left, INT_MAX)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

void closeDescriptor(int& descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

} // namespace

LocalStream::LocalStream(int descriptor)
    : m_descriptor(descriptor)
{ }

LocalStream::~LocalStream()
{
    Close();
}

LocalStream::LocalStream(LocalStream&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{ }

LocalStream& LocalStream::operator=(LocalStream&& other) noexcept
{
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

void LocalStream::Close()
{
    closeDescriptor(m_descriptor);
}

LocalStream LocalStream::Connect(const QString& path, int timeoutMs)
{
    sockaddr_un address;
    if (!toAddress(path, address))
        return {};
    LocalStream stream(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!stream.IsOpen())
        return {};
    // A listener whose queue is full keeps a blocking connect waiting: this bounds it.
    const timeval limit { timeoutMs / 1000, (timeoutMs % 1000) * 1000 };
    ::setsockopt(stream.m_descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int result;
    do
        result = ::connect(stream.m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return {};
    ::fcntl(stream.m_descriptor, F_SETFL, ::fcntl(stream.m_descriptor, F_GETFL) | O_NONBLOCK);
    return stream;
}

bool LocalStream::WriteAll(const QByteArray& bytes, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype written = 0;
    while (IsOpen() && written < bytes.size()) {
        const ssize_t sent = ::send(m_descriptor, bytes.constData() + written, size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (sent > 0)
            written += sent;
        else if (sent < 0 && errno == EINTR)
            continue;
        else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(m_descriptor, POLLOUT, deadline))
                return false;
        } else
            return false;
    }
    return IsOpen();
}

LocalStream::ReadEnd LocalStream::ReadExactly(char* into, qsizetype count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype read = 0;
    while (read < count) {
        if (!IsOpen())
            return ReadEnd::Closed;
        const ssize_t received = ::recv(m_descriptor, into + read, size_t(count - read), MSG_DONTWAIT);
        if (received > 0)
            read += received;
        else if (received == 0)
            return ReadEnd::Closed;
        else if (errno == EINTR)
            continue;
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(m_descriptor, POLLIN, deadline))
                return ReadEnd::TimedOut;
        } else
            return ReadEnd::Closed;
    }
    return ReadEnd::Complete;
}

bool LocalStream::ReadArrived(QByteArray& into)
{
    char chunk[4096];
    while (IsOpen()) {
        const ssize_t received = ::recv(m_descriptor, chunk, sizeof chunk, MSG_DONTWAIT);
        if (received > 0)
            into.append(chunk, received);
        else if (received < 0 && errno == EINTR)
            continue;
        else
            return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return false;
}

LocalListener::~LocalListener()
{
    if (m_descriptor >= 0) {
        m_notifier->setEnabled(false);
        closeDescriptor(m_descriptor);
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

bool LocalListener::Listen(const QString& path)
{
    sockaddr_un address;
    if (m_descriptor >= 0 || !toAddress(path, address))
        return false;
    int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return false;
    ::unlink(address.sun_path);
    // Closed to others before anyone can connect: listen() comes after the mode is set.
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, 0600) != 0 || ::listen(descriptor, SOMAXCONN) != 0) {
        closeDescriptor(descriptor);
        ::unlink(address.sun_path);
        return false;
    }
    m_descriptor = descriptor;
    m_path = path;
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalListener::PeersWaiting);
    return true;
}

LocalStream LocalListener::Accept()
{
    if (m_descriptor < 0)
        return {};
    int peer;
    do
        peer = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    while (peer < 0 && errno == EINTR);
    return LocalStream(peer);
}

} // namespace platform::runtime
