#pragma once

#include "app/watch/CFileWatchNotifier.h"
#include "app/watch/CIDManager.h"
#include "platform/MessageTarget.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The program's directory-change service: clients add folders with a change filter
// and name a window per folder; one thread per watcher waits on all its folders
// (inotify) and posts WM_FILE_WATCH_NOTIFY with a record id to the folder's window,
// which takes the record with TakeNotification. A subclass may consume records on
// the watcher thread instead (OnNotify). Public operations belong to one controlling
// thread (the UI thread); a subclass that overrides OnNotify must call RemoveAll in
// its own destructor, before its part of the object is gone.
class CFileWatcher
{
public:
    // Change filter bits (the system's FILE_NOTIFY_CHANGE_ values).
    enum : quint32 {
        kChangeFileName = 0x1,
        kChangeDirName = 0x2,
        kChangeAttributes = 0x4,
        kChangeSize = 0x8,
        kChangeLastWrite = 0x10,
        kChangeLastAccess = 0x20,
        kChangeCreation = 0x40,
        kChangeSecurity = 0x100,
    };

    CFileWatcher();
    virtual ~CFileWatcher();
    CFileWatcher(const CFileWatcher&) = delete;
    CFileWatcher& operator=(const CFileWatcher&) = delete;

    // Watches a folder (not its sub-folders). The same folder again keeps one watch,
    // with the filters joined. Starts the thread with the first folder. A folder whose
    // watch was lost (it was removed) is watched afresh. False with GetLastError set.
    bool AddDirectory(const QString& path, int ignored, quint32 filter);
    // The window that receives the folder's records; nothing when the folder is not watched.
    void SetNotifyWindow(const QString& path, platform::WindowHandle window, int ignored = 0);
    // Takes a record out of the table; an empty record (empty folder, action 0) for an
    // id that holds none.
    [[nodiscard]] CFileWatchNotifier TakeNotification(int id);
    // Stops the thread (joined) and forgets every folder. The watcher can be used again.
    void RemoveAll();

    // errno of the last failure, 0 after success.
    [[nodiscard]] int GetLastError() const { return m_lastError.load(); }
    [[nodiscard]] bool IsRunning() const { return m_running.load(); }

protected:
    // Called on the watcher thread for each record before it is stored; true when it
    // was handled, so it goes to no window.
    virtual bool OnNotify(const CFileWatchNotifier& record);

private:
    struct CWatchedDir;

    void WatchThread();
    bool OpenDescriptors();
    void CloseDescriptors();
    void StopThread();
    void ReadEvents(std::vector<CFileWatchNotifier>& records, std::vector<platform::WindowHandle>& windows);
    void Deliver(CFileWatchNotifier record, platform::WindowHandle window);

    std::mutex m_lock; // the folder list; the thread takes it to map events to folders
    std::vector<std::unique_ptr<CWatchedDir>> m_folders;
    CIDManager<CFileWatchNotifier> m_records;
    std::atomic<int> m_lastError { 0 };
    std::atomic<bool> m_running { false };
    std::atomic<bool> m_quit { false };
    std::thread m_thread;
    int m_inotifyFd = -1;
    int m_wakeFd = -1; // eventfd: wakes the thread to stop
};
