#pragma once

#include "app/paths/CPathSpec.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What the capture history list needs from outside: the clock, the files' status, its
// timers and the directory watcher. The history window gives the real ones; tests give
// fakes. UI thread only.
class HistoryServices
{
public:
    virtual ~HistoryServices() = default;

    // The current local date and time.
    [[nodiscard]] virtual QDateTime CurrentTime() const { return QDateTime::currentDateTime(); }
    // The path with its file status read, or nothing when the file does not exist or
    // its status cannot be read.
    [[nodiscard]] virtual std::optional<CPathSpec> ReadFileStatus(const QString& path) const
    {
        CPathSpec spec(path);
        if (spec.GetFullPath().isEmpty() || !spec.GetStatus())
            return std::nullopt;
        return spec;
    }
    // Arms a timer (again, from now) that calls HistoryList::OnTimer with its id every
    // `interval` milliseconds until it is killed.
    virtual void SetTimer(int id, int interval) = 0;
    virtual void KillTimer(int id) = 0;
    // Asks for the folder's changes to reach HistoryList::OnFileWatchNotify; each add
    // counts once more.
    virtual void WatchFolder(const QString& folder) = 0;
    // Shown while a rebuild reads the file again.
    virtual void SetWaitCursor(bool /*on*/) { }
};

// When a file came into being: its birth time where the file system records one, else
// its last write.
[[nodiscard]] qint64 CreationTimeOf(const CPathSpec& path);
