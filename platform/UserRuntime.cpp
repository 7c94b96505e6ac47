#include "platform/UserRuntime.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::runtime {
namespace {

// A folder, not a link to one, owned by this user and closed to everyone else.
bool isPrivateFolder(const QString& path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

quint32 currentUserId()
{
    return quint32(::getuid());
}

QString privateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    const QString fallback = QDir::tempPath() + QStringLiteral("/snapwright-") + QString::number(currentUserId());
    const QByteArray encoded = QFile::encodeName(fallback);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(fallback) ? fallback : QString();
}

std::optional<quint32> peerUserId(qintptr socketDescriptor)
{
    struct ucred credentials
    {
    };
    socklen_t length = sizeof credentials;
    if (socketDescriptor < 0 || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return std::nullopt;
    return quint32(credentials.uid);
}

bool isSameUser(std::optional<quint32> peer, quint32 self)
{
    return peer.has_value() && *peer == self;
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileLock::Outcome FileLock::TryLock(const QString& path)
{
    if (m_fd >= 0)
        return Outcome::Locked;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Outcome::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Outcome::HeldElsewhere : Outcome::Failed;
    }
    m_fd = fd;
    return Outcome::Locked;
}

} // namespace platform::runtime
