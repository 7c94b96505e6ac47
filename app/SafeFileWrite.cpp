#include "app/SafeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <mutex>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(const QString& what, const QString& path, int error)
{
    return QStringLiteral("%1 \"%2\": %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

bool writeAll(int fd, std::span<const QByteArray> parts)
{
    for (const QByteArray& part : parts) {
        const char* next = part.constData();
        qsizetype left = part.size();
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

// A temporary file is named ".<name>.<pid>.<token>.tmp" beside its file: hidden, and
// telling which process writes it, so that the next save of the file removes what a
// killed writer left behind and nothing that another writer is still using.
constexpr int kTokenLength = 6;

struct TemporaryName
{
    QByteArray folder; // without the trailing '/'
    QByteArray prefix; // ".<name>."
};

TemporaryName temporaryNameOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return { slash < 0 ? QByteArray(".") : (slash == 0 ? QByteArray("/") : target.left(slash)),
        '.' + target.mid(slash + 1) + '.' };
}

QByteArray newTemporaryPath(const TemporaryName& name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray token(kTokenLength, 'x');
    for (char& letter : token)
        letter = kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))];
    return name.folder + '/' + name.prefix + QByteArray::number(::getpid()) + '.' + token + ".tmp";
}

// Temporaries of this process that are being written; any other with its process id
// was left by an earlier process that had the same id.
class InFlight
{
public:
    void add(const QByteArray& path)
    {
        std::lock_guard lock(m_mutex);
        m_paths.insert(path);
    }
    void remove(const QByteArray& path)
    {
        std::lock_guard lock(m_mutex);
        m_paths.erase(path);
    }
    bool contains(const QByteArray& path)
    {
        std::lock_guard lock(m_mutex);
        return m_paths.contains(path);
    }

private:
    std::mutex m_mutex;
    std::set<QByteArray> m_paths;
};

InFlight& inFlight()
{
    static InFlight instance;
    return instance;
}

// The writer's process id of a temporary of the file, or 0 when the entry is none.
pid_t writerOf(const QByteArray& entry, const QByteArray& prefix)
{
    if (!entry.startsWith(prefix) || !entry.endsWith(".tmp"))
        return 0;
    const QByteArray middle = entry.mid(prefix.size(), entry.size() - prefix.size() - 4);
    const qsizetype dot = middle.indexOf('.');
    if (dot <= 0 || middle.size() - dot - 1 != kTokenLength)
        return 0;
    bool ok = false;
    const qlonglong pid = middle.left(dot).toLongLong(&ok);
    return ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

void removeStaleTemporaries(const TemporaryName& name)
{
    DIR* folder = ::opendir(name.folder.constData());
    if (!folder)
        return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray entryName(entry->d_name);
        const pid_t writer = writerOf(entryName, name.prefix);
        if (writer == 0)
            continue;
        const QByteArray path = name.folder + '/' + entryName;
        const bool stale = writer == self ? !inFlight().contains(path) : ::kill(writer, 0) != 0 && errno == ESRCH;
        if (stale)
            ::unlink(path.constData());
    }
    ::closedir(folder);
}

// An unnamed file in the folder where the file system has them: a writer killed before
// the rename leaves nothing behind. -1 with errno set otherwise.
int openUnnamed(const QByteArray& folder)
{
#ifdef O_TMPFILE
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
    errno = EOPNOTSUPP;
    return -1;
#endif
}

bool unnamedUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the unnamed file a temporary name; false with errno set.
bool linkUnnamed(int fd, const TemporaryName& name, QByteArray& temporary)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (;;) {
        temporary = newTemporaryPath(name);
        inFlight().add(temporary);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        const int error = errno;
        inFlight().remove(temporary);
        if (error != EEXIST) {
            errno = error;
            return false;
        }
    }
}

int openNamed(const TemporaryName& name, QByteArray& temporary)
{
    for (;;) {
        temporary = newTemporaryPath(name);
        inFlight().add(temporary);
        const int fd = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        const int error = errno;
        inFlight().remove(temporary);
        if (error != EEXIST) {
            errno = error;
            return -1;
        }
    }
}

struct WriteStep
{
    int error = 0;
    bool created = false; // the file was made; a failure came later
};

// Writes the data to a new temporary file with the mode, flushed to the disk and named
// in `temporary`. Unnamed until it is complete where the file system allows; a failure
// leaves nothing behind.
WriteStep writeTemporary(const TemporaryName& name, std::span<const QByteArray> data, mode_t mode, bool unnamed,
                         QByteArray& temporary)
{
    temporary.clear();
    const int fd = unnamed ? openUnnamed(name.folder) : openNamed(name, temporary);
    if (fd < 0)
        return { errno, false };
    ::fchmod(fd, mode);
    int error = 0;
    if (!writeAll(fd, data))
        error = errno;
    else if (::fsync(fd) != 0)
        error = errno;
    else if (unnamed && !linkUnnamed(fd, name, temporary))
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0 && !temporary.isEmpty()) {
        ::unlink(temporary.constData());
        inFlight().remove(temporary);
    }
    // Without /proc an unnamed file cannot be named: the caller takes the named road.
    if (unnamed && error == ENOENT)
        error = EOPNOTSUPP;
    return { error, true };
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* errorText, int* errorNumber)
{
    return writeFileAtomically(path, std::span(&data, 1), errorText, errorNumber);
}

bool writeFileAtomically(const QString& path, std::span<const QByteArray> parts, QString* errorText, int* errorNumber)
{
    // A link to a regular file is written through, so a user's linked settings stay
    // linked; a link to anything else (a device, a pipe) is replaced, never its target.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && QFileInfo(info.symLinkTarget()).isFile())
        target = info.symLinkTarget();
    const QByteArray nativeTarget = QFile::encodeName(target);
    const TemporaryName name = temporaryNameOf(nativeTarget);

    auto fail = [&](const QString& what, const QString& file, int error) {
        if (errorText)
            *errorText = systemError(what, file, error);
        if (errorNumber)
            *errorNumber = error;
        return false;
    };

    removeStaleTemporaries(name);
    struct stat existing
    {
    };
    // The temporary file is private; the result must look like any other new file.
    const mode_t mode =
        ::stat(nativeTarget.constData(), &existing) == 0 ? existing.st_mode & 07777 : 0666 & ~currentUmask();

    QByteArray temporary;
    WriteStep step = writeTemporary(name, parts, mode, true, temporary);
    if (step.error != 0 && unnamedUnsupported(step.error))
        step = writeTemporary(name, parts, mode, false, temporary);
    if (step.error != 0) {
        if (step.created)
            return fail(QStringLiteral("Cannot write"), QFile::decodeName(temporary.isEmpty() ? nativeTarget : temporary),
                        step.error);
        return fail(QStringLiteral("Cannot create a file next to"), target, step.error);
    }
    if (::rename(temporary.constData(), nativeTarget.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        inFlight().remove(temporary);
        return fail(QStringLiteral("Cannot replace"), target, error);
    }
    inFlight().remove(temporary);
    syncFolder(name.folder);
    return true;
}

bool writeFileUnlessSame(const QString& path, const QByteArray& data, QString* errorText, int* errorNumber)
{
    // Only a regular file is compared: opening a pipe would wait for a writer.
    QFile file(path);
    if (QFileInfo(path).isFile() && file.size() == data.size() && file.open(QIODevice::ReadOnly)
        && file.readAll() == data)
        return true;
    return writeFileAtomically(path, data, errorText, errorNumber);
}

bool canCreateFileAs(const QString& path)
{
    const TemporaryName name = temporaryNameOf(QFile::encodeName(path));
    QByteArray temporary;
    int fd = openUnnamed(name.folder);
    if (fd < 0 && unnamedUnsupported(errno))
        fd = openNamed(name, temporary);
    if (fd < 0)
        return false;
    ::close(fd);
    if (!temporary.isEmpty()) {
        ::unlink(temporary.constData());
        inFlight().remove(temporary);
    }
    return true;
}
