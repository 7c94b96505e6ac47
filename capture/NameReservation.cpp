#include "capture/NameReservation.h"

#include "platform/UserRuntime.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace capture {
namespace {

// A lock file found removed after it was locked is tried again this often.
constexpr int kLockAttempts = 8;

// The lock file that stands for the name: one per path, named by its digest so that any
// path fits. Empty when there is no private folder to keep it in.
QByteArray lockPathOf(const QString& path)
{
    const QString runtime = platform::runtime::privateFolder();
    if (runtime.isEmpty())
        return {};
    const QByteArray folder = QFile::encodeName(runtime + QStringLiteral("/capture-names"));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    const QByteArray name = QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    return folder + '/' + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex();
}

// Open-file-description locks: two sessions of one process exclude each other as two
// processes do, and the system drops the lock with the process, however it ends.
struct flock wholeFile()
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

} // namespace

NameReservation::~NameReservation()
{
    Release();
}

bool NameReservation::Take(const QString& path)
{
    Release();
    const QByteArray lockPath = lockPathOf(path);
    if (lockPath.isEmpty())
        return true;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return true;
        struct flock lock = wholeFile();
        if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
            const bool held = errno == EAGAIN || errno == EACCES;
            ::close(fd);
            return !held;
        }
        // The holder before removes the file as it lets go: a lock on a file that has
        // lost its name holds nothing.
        if (sameFile(fd, lockPath)) {
            m_fd = fd;
            m_lockPath = lockPath;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void NameReservation::Release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that nobody locks the file that is going away.
    ::unlink(m_lockPath.constData());
    ::close(m_fd);
    m_fd = -1;
    m_lockPath.clear();
}

bool NameReservation::IsHeldByAnyone(const QString& path)
{
    const QByteArray lockPath = lockPathOf(path);
    const int fd = lockPath.isEmpty() ? -1 : ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct flock lock = wholeFile();
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

bool IsCaptureNameTaken(const QString& path)
{
    return QFileInfo::exists(path) || NameReservation::IsHeldByAnyone(path);
}

} // namespace capture
