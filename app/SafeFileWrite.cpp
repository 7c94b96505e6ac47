#include "app/SafeFileWrite.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(const QString& what, const QString& path, int error)
{
    return QStringLiteral("%1 \"%2\": %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

bool writeAll(int fd, const QByteArray& data)
{
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // makes the rename itself durable; the data is safe either way
        ::close(fd);
    }
}

// The umask without changing it: calling umask() to read it would race other threads.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    return 022;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* errorText, int* errorNumber)
{
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink())
        target = info.symLinkTarget();
    const QByteArray nativeTarget = QFile::encodeName(target);
    QByteArray temporary = nativeTarget + ".XXXXXX";

    auto fail = [&](const QString& what, const QString& name, int error) {
        if (errorText)
            *errorText = systemError(what, name, error);
        if (errorNumber)
            *errorNumber = error;
        return false;
    };

    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(QStringLiteral("Cannot create a file next to"), target, errno);
    const QString temporaryName = QFile::decodeName(temporary);

    struct stat existing
    {
    };
    // mkostemp makes the file private; the result must look like any other new file.
    ::fchmod(fd, ::stat(nativeTarget.constData(), &existing) == 0 ? existing.st_mode & 07777 : 0666 & ~currentUmask());

    int error = 0;
    if (!writeAll(fd, data))
        error = errno;
    else if (::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return fail(QStringLiteral("Cannot write"), temporaryName, error);
    }
    if (::rename(temporary.constData(), nativeTarget.constData()) != 0) {
        error = errno;
        ::unlink(temporary.constData());
        return fail(QStringLiteral("Cannot replace"), target, error);
    }
    syncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
    return true;
}
