#include "app/RegularFile.h"

#include "app/paths/CFileSpec.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isRegular(const QByteArray& native)
{
    struct stat status = {};
    return ::stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// A descriptor for reading, or -1: the kind is checked before the open, so that no pipe
// or device is ever opened, and again on the open file, which cannot have changed.
int openIfRegular(const QByteArray& native, RegularFileRead& result)
{
    struct stat status = {};
    if (::stat(native.constData(), &status) != 0) {
        const int error = errno;
        result.state = error == ENOENT ? RegularFileState::Missing : RegularFileState::Failed;
        if (error != ENOENT)
            result.problem = systemError(error);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        result.state = RegularFileState::NotRegular;
        result.problem = QStringLiteral("it is not a regular file");
        return -1;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.state = RegularFileState::Failed;
        result.problem = systemError(errno);
        return -1;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        result.state = RegularFileState::NotRegular;
        result.problem = QStringLiteral("it is not a regular file");
        return -1;
    }
    return fd;
}

} // namespace

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    RegularFileRead result;
    const int fd = openIfRegular(QFile::encodeName(path), result);
    if (fd < 0)
        return result;
    const auto tooLong = [&] {
        result.state = RegularFileState::Failed;
        result.bytes.clear();
        // Said as the user reads sizes: the file may well be whole, only too long to read.
        result.problem
            = QStringLiteral("it is larger than %1, the most the program reads").arg(CFileSpec::FormatFileSize(maxBytes));
    };
    struct stat status = {};
    if (::fstat(fd, &status) == 0 && status.st_size > maxBytes) {
        ::close(fd);
        tooLong();
        return result;
    }
    // The size may change while reading: one byte past the bound tells a longer file.
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            result.state = RegularFileState::Failed;
            result.bytes.clear();
            result.problem = systemError(errno);
            break;
        }
        if (count == 0) {
            result.state = RegularFileState::Read;
            break;
        }
        if (result.bytes.size() + count > maxBytes) {
            tooLong();
            break;
        }
        result.bytes.append(chunk, count);
    }
    ::close(fd);
    return result;
}

bool openRegularFile(QFile& file, const QString& path)
{
    RegularFileRead result;
    const int fd = openIfRegular(QFile::encodeName(path), result);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

bool setFileAside(const QString& path, QString* errorText)
{
    const QString kept = path + QStringLiteral(".corrupt");
    const QByteArray native = QFile::encodeName(path);
    const QByteArray nativeKept = QFile::encodeName(kept);
    bool done = false;
    if (isRegular(native)) {
        // A copy: a link to the user's own file stays a link, and the file stays whole.
        QFile::remove(kept);
        done = QFile::copy(path, kept);
    } else {
        struct stat status = {};
        if (::lstat(nativeKept.constData(), &status) == 0 && !S_ISDIR(status.st_mode))
            ::unlink(nativeKept.constData());
        done = ::rename(native.constData(), nativeKept.constData()) == 0;
    }
    if (!done && errorText)
        *errorText = QStringLiteral("Cannot keep the unreadable file \"%1\" as \"%2\"").arg(path, kept);
    return done;
}
