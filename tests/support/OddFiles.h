#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// What a user, a script or another program can leave where the program keeps a file:
// anything but a regular file, or one far too long to read. Header-only; any thread.
namespace testsupport {

enum class OddFile { LinkToDevZero, NamedPipe, Folder, SparseBeyond64MiB };

struct OddFileCase
{
    const char* name;
    OddFile kind;
};

inline constexpr OddFileCase kOddFiles[] = {
    { "link to /dev/zero", OddFile::LinkToDevZero },
    { "named pipe", OddFile::NamedPipe },
    { "folder", OddFile::Folder },
    { "regular file beyond 64 MiB", OddFile::SparseBeyond64MiB },
};

// Makes `kind` at `path`; false when it could not be made.
inline bool makeOddFile(OddFile kind, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case OddFile::LinkToDevZero:
        return ::symlink("/dev/zero", native.constData()) == 0;
    case OddFile::NamedPipe:
        return ::mkfifo(native.constData(), 0600) == 0;
    case OddFile::Folder:
        return QDir().mkdir(path);
    case OddFile::SparseBeyond64MiB: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(64) * 1024 * 1024 + 1);
    }
    }
    return false;
}

// Whether `path` is still, or again, what `kind` made: the link itself, not what it leads to.
inline bool isOddFile(OddFile kind, const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    switch (kind) {
    case OddFile::LinkToDevZero:
        return S_ISLNK(status.st_mode);
    case OddFile::NamedPipe:
        return S_ISFIFO(status.st_mode);
    case OddFile::Folder:
        return S_ISDIR(status.st_mode);
    case OddFile::SparseBeyond64MiB:
        return S_ISREG(status.st_mode) && status.st_size > qint64(64) * 1024 * 1024;
    }
    return false;
}

// Whether `path` is a regular file (not through a link).
inline bool isPlainRegularFile(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace testsupport
