#include "app/watch/CFileWatcher.h"

#include "app/RegisteredMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <sys/inotify.h>

namespace {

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

bool CFileWatcher::AddDirectory(const QString& path, int /*ignored*/, quint32 filter)
{
    m_lastError = 0;
    const QString cleaned = QDir::cleanPath(path);
    quint32 joined = filter;
    bool watched = false;
    {
        std::lock_guard lock(m_lock);
        const auto found = std::find_if(
            m_folders.begin(), m_folders.end(), [&](const auto& folder) { return folder->path == cleaned; });
        if (found != m_folders.end()) {
            joined |= (*found)->filter;
            watched = (*found)->wd >= 0 && joined == (*found)->filter;
        }
    }
    // Without the lock: the shared thread may be waiting for it to tell this watcher.
    const int wd = watched ? -1 : SharedInotify::Instance().Watch(this, QFile::encodeName(cleaned), inotifyMask(joined));
    if (!watched && wd < 0) {
        m_lastError = errno;
        return false;
    }
    std::lock_guard lock(m_lock);
    const auto found = std::find_if(
        m_folders.begin(), m_folders.end(), [&](const auto& folder) { return folder->path == cleaned; });
    CWatchedDir* folder = found != m_folders.end() ? found->get() : nullptr;
    if (!folder) {
        m_folders.push_back(std::make_unique<CWatchedDir>());
        folder = m_folders.back().get();
        folder->path = cleaned;
        folder->refCount = 0;
    }
    if (!watched) {
        folder->wd = wd;
        folder->filter = joined;
    }
    ++folder->refCount;
    m_running = true;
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

void CFileWatcher::RemoveAll()
{
    // Without the lock: a batch being told to this watcher takes it.
    SharedInotify::Instance().Leave(this);
    std::lock_guard lock(m_lock);
    m_folders.clear();
    m_running = false;
}

bool CFileWatcher::OnNotify(const CFileWatchNotifier& /*record*/)
{
    return false;
}

void CFileWatcher::OnStopped(int error)
{
    m_lastError = error;
    std::lock_guard lock(m_lock);
    for (const auto& folder : m_folders)
        folder->wd = -1;
    m_running = false;
}

void CFileWatcher::OnEvents(const std::vector<SharedInotify::Event>& events)
{
    struct PendingMove
    {
        size_t index;
        quint32 cookie;
        int wd;
    };
    std::vector<PendingMove> pending;
    std::vector<CFileWatchNotifier> records;
    std::vector<platform::WindowHandle> windows;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        std::lock_guard lock(m_lock);
        for (const SharedInotify::Event& event : events) {
            // An overflow lost changes: like the system's empty batch, it gives no record.
            if (event.mask & IN_Q_OVERFLOW)
                continue;
            const auto folder = std::find_if(m_folders.begin(), m_folders.end(),
                [&](const auto& dir) { return dir->wd >= 0 && dir->wd == event.wd; });
            if (folder == m_folders.end())
                continue;
            CWatchedDir& dir = **folder;
            // The path no longer names this folder, or the folder is gone.
            if (event.mask & (IN_IGNORED | IN_MOVE_SELF)) {
                dir.wd = -1;
                continue;
            }
            // The shared watch may report what only other watchers asked for.
            if (!(event.mask & inotifyMask(dir.filter)))
                continue;
            const QString name = event.name.isEmpty() ? QString() : QFile::decodeName(event.name);
            if (event.mask & IN_MOVED_TO) {
                const auto half = std::find_if(pending.begin(), pending.end(),
                    [&](const PendingMove& move) { return move.cookie == event.cookie && move.wd == event.wd; });
                if (half != pending.end()) {
                    records[half->index].m_action = CFileWatchNotifier::Renamed;
                    records[half->index].m_newName = name;
                    pending.erase(half);
                    continue;
                }
            }
            const int action = actionOf(event.mask);
            if (action == CFileWatchNotifier::None)
                continue;
            if (event.mask & IN_MOVED_FROM)
                pending.push_back({ records.size(), event.cookie, event.wd });
            CFileWatchNotifier record;
            record.m_folder = dir.path;
            record.m_filter = dir.filter;
            record.m_action = action;
            record.m_name = name;
            record.m_detailed = true;
            record.m_movedIn = (event.mask & IN_MOVED_TO) != 0;
            record.m_time = now;
            records.push_back(std::move(record));
            windows.push_back(dir.window);
        }
    }
    for (size_t i = 0; i < records.size(); ++i)
        Deliver(std::move(records[i]), windows[i]);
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
