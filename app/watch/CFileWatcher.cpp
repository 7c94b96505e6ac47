#include "app/watch/CFileWatcher.h"

#include "app/RegisteredMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// How long the thread waits for the second half of a rename that a read split off.
constexpr int kRenamePairWaitMs = 20;

quint32 inotifyMask(quint32 filter)
{
    quint32 mask = 0;
    if (filter & (CFileWatcher::kChangeFileName | CFileWatcher::kChangeDirName))
        mask |= IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    if (filter & (CFileWatcher::kChangeAttributes | CFileWatcher::kChangeSecurity))
        mask |= IN_ATTRIB;
    if (filter & CFileWatcher::kChangeSize)
        mask |= IN_MODIFY;
    // The last write is done when the writer closes the file, so a reader is not sent
    // to a file that is still half written.
    if (filter & CFileWatcher::kChangeLastWrite)
        mask |= IN_CLOSE_WRITE;
    if (filter & CFileWatcher::kChangeCreation)
        mask |= IN_CREATE;
    // Last access is left out: every read, the program's own included, would be a
    // record, and a window that reads files on a record would never stop.
    return mask == 0 ? 0 : mask | IN_ONLYDIR | IN_MOVE_SELF;
}

int actionOf(quint32 mask)
{
    if (mask & (IN_CREATE | IN_MOVED_TO))
        return CFileWatchNotifier::Added;
    if (mask & (IN_DELETE | IN_MOVED_FROM))
        return CFileWatchNotifier::Removed;
    if (mask & (IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_ACCESS))
        return CFileWatchNotifier::Modified;
    return CFileWatchNotifier::None;
}

} // namespace

struct CFileWatcher::CWatchedDir
{
    int refCount = 1;
    QString path;
    quint32 filter = 0;
    platform::WindowHandle window = platform::WindowHandle::Null;
    int wd = -1; // -1 once the watch is lost (the folder was removed or moved)
};

CFileWatcher::CFileWatcher() = default;

CFileWatcher::~CFileWatcher()
{
    RemoveAll();
}

bool CFileWatcher::OpenDescriptors()
{
    if (m_inotifyFd < 0)
        m_inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotifyFd < 0) {
        m_lastError = errno;
        return false;
    }
    if (m_wakeFd < 0)
        m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        m_lastError = errno;
        return false;
    }
    return true;
}

void CFileWatcher::CloseDescriptors()
{
    // Closing the inotify descriptor removes every watch it holds.
    for (int* fd : { &m_inotifyFd, &m_wakeFd }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool CFileWatcher::AddDirectory(const QString& path, int /*ignored*/, quint32 filter)
{
    std::lock_guard lock(m_lock);
    m_lastError = 0;
    if (!OpenDescriptors())
        return false;
    const QString cleaned = QDir::cleanPath(path);
    const auto found = std::find_if(
        m_folders.begin(), m_folders.end(), [&](const auto& folder) { return folder->path == cleaned; });
    CWatchedDir* folder = found != m_folders.end() ? found->get() : nullptr;
    const quint32 joined = folder ? folder->filter | filter : filter;
    if (!folder || folder->wd < 0 || joined != folder->filter) {
        const int wd = inotify_add_watch(m_inotifyFd, QFile::encodeName(cleaned).constData(), inotifyMask(joined));
        if (wd < 0) {
            m_lastError = errno;
            return false;
        }
        if (!folder) {
            m_folders.push_back(std::make_unique<CWatchedDir>());
            folder = m_folders.back().get();
            folder->path = cleaned;
            folder->refCount = 0;
        }
        folder->wd = wd;
        folder->filter = joined;
    }
    ++folder->refCount;

    if (!m_running) {
        if (m_thread.joinable())
            m_thread.join(); // ended by itself after a failure
        m_quit = false;
        m_running = true;
        try {
            m_thread = std::thread(&CFileWatcher::WatchThread, this);
        } catch (const std::system_error& error) {
            m_running = false;
            m_lastError = error.code().value();
            return false;
        }
    }
    return true;
}

void CFileWatcher::SetNotifyWindow(const QString& path, platform::WindowHandle window, int /*ignored*/)
{
    std::lock_guard lock(m_lock);
    const QString cleaned = QDir::cleanPath(path);
    for (const auto& folder : m_folders) {
        if (folder->path == cleaned) {
            folder->window = window;
            return;
        }
    }
}

CFileWatchNotifier CFileWatcher::TakeNotification(int id)
{
    CFileWatchNotifier result;
    result.m_time = QDateTime::currentSecsSinceEpoch();
    if (const std::unique_ptr<CFileWatchNotifier> record = m_records.FreeId(id))
        result = *record;
    return result;
}

void CFileWatcher::StopThread()
{
    if (!m_thread.joinable())
        return;
    m_quit = true;
    const quint64 one = 1;
    (void)!::write(m_wakeFd, &one, sizeof one);
    m_thread.join();
}

void CFileWatcher::RemoveAll()
{
    StopThread(); // without the lock: the thread takes it for every batch
    std::lock_guard lock(m_lock);
    m_folders.clear();
    CloseDescriptors();
}

bool CFileWatcher::OnNotify(const CFileWatchNotifier& /*record*/)
{
    return false;
}

void CFileWatcher::WatchThread()
{
    pollfd fds[2] = { { m_inotifyFd, POLLIN, 0 }, { m_wakeFd, POLLIN, 0 } };
    while (!m_quit) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            m_lastError = errno;
            break;
        }
        if (fds[1].revents != 0) {
            quint64 count = 0;
            (void)!::read(m_wakeFd, &count, sizeof count);
            continue;
        }
        if (fds[0].revents & (POLLERR | POLLNVAL)) {
            m_lastError = EBADF;
            break;
        }
        std::vector<CFileWatchNotifier> records;
        std::vector<platform::WindowHandle> windows;
        ReadEvents(records, windows);
        for (size_t i = 0; i < records.size(); ++i)
            Deliver(std::move(records[i]), windows[i]);
    }
    m_running = false;
}

void CFileWatcher::ReadEvents(std::vector<CFileWatchNotifier>& records, std::vector<platform::WindowHandle>& windows)
{
    struct PendingMove
    {
        size_t index;
        quint32 cookie;
        int wd;
    };
    std::vector<PendingMove> pending;
    bool waitedForPair = false;
    alignas(inotify_event) char buffer[16 * 1024];
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    for (;;) {
        const ssize_t length = ::read(m_inotifyFd, buffer, sizeof buffer);
        if (length <= 0) {
            if (length < 0 && errno == EINTR)
                continue;
            // Nothing queued now; the second half of a rename may still be coming.
            if (!pending.empty() && !waitedForPair) {
                waitedForPair = true;
                pollfd fd { m_inotifyFd, POLLIN, 0 };
                if (::poll(&fd, 1, kRenamePairWaitMs) > 0)
                    continue;
            }
            return;
        }
        std::lock_guard lock(m_lock);
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += ssize_t(sizeof(inotify_event) + event->len);
            // An overflow lost changes: like the system's empty batch, it gives no record.
            if (event->mask & IN_Q_OVERFLOW)
                continue;
            const auto folder = std::find_if(m_folders.begin(), m_folders.end(),
                [&](const auto& dir) { return dir->wd >= 0 && dir->wd == event->wd; });
            if (folder == m_folders.end())
                continue;
            CWatchedDir& dir = **folder;
            if (event->mask & IN_IGNORED) {
                dir.wd = -1;
                continue;
            }
            if (event->mask & IN_MOVE_SELF) {
                // The path no longer names this folder.
                inotify_rm_watch(m_inotifyFd, dir.wd);
                dir.wd = -1;
                continue;
            }
            const QString name = event->len > 0 ? QFile::decodeName(event->name) : QString();
            if (event->mask & IN_MOVED_TO) {
                const auto half = std::find_if(pending.begin(), pending.end(),
                    [&](const PendingMove& move) { return move.cookie == event->cookie && move.wd == event->wd; });
                if (half != pending.end()) {
                    records[half->index].m_action = CFileWatchNotifier::Renamed;
                    records[half->index].m_newName = name;
                    pending.erase(half);
                    continue;
                }
            }
            const int action = actionOf(event->mask);
            if (action == CFileWatchNotifier::None)
                continue;
            if (event->mask & IN_MOVED_FROM)
                pending.push_back({ records.size(), event->cookie, event->wd });
            CFileWatchNotifier record;
            record.m_folder = dir.path;
            record.m_filter = dir.filter;
            record.m_action = action;
            record.m_name = name;
            record.m_detailed = true;
            record.m_movedIn = (event->mask & IN_MOVED_TO) != 0;
            record.m_time = now;
            records.push_back(std::move(record));
            windows.push_back(dir.window);
        }
    }
}

void CFileWatcher::Deliver(CFileWatchNotifier record, platform::WindowHandle window)
{
    if (OnNotify(record) || window == platform::WindowHandle::Null)
        return;
    const int id = m_records.Add(std::make_unique<CFileWatchNotifier>(std::move(record)));
    // A window that is gone would never take it.
    if (!platform::postMessage(window, WM_FILE_WATCH_NOTIFY, platform::WParam(id), 0))
        m_records.FreeId(id);
}
