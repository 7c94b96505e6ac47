#pragma once

#include "app/watch/CFileWatcher.h"

#include <QString>

#include <mutex>

// What the config watcher tells: the settings provider, whose OnFileChanged posts
// WM_CONFIG_FILE_CHANGED to the main window. Called on the watcher thread, so it
// must only post.
class ConfigFileListener
{
public:
    virtual ~ConfigFileListener() = default;
    virtual void OnFileChanged() = 0;
};

// Notices when another program changes the settings file on disk, and ignores the
// program's own writes: a change counts when the file's modification time is more
// than 2 seconds later than the one recorded at the program's last load or save or
// at the last change reported. Records are consumed on the watcher thread; none
// reaches a window.
//
// The provider's own save: Detach before writing, Watch (same path) after, which
// records the new file's time. Watch and Detach belong to the UI thread.
class CConfigFileWatcher : public CFileWatcher
{
public:
    CConfigFileWatcher() = default;
    ~CConfigFileWatcher() override;

    // Links the provider and aims the watcher at `path`. The same path again only
    // records the file's time. A path that is empty or names no file is not watched
    // (success); false when the folder cannot be watched.
    bool Watch(ConfigFileListener* provider, const QString& path);
    // Clears the provider link: changes are ignored until the next Watch. Once it
    // returns, no call through the old link is running.
    void Detach();
    // Records the file's modification time as the reference, when a provider is linked.
    void RememberFileTime();

protected:
    bool OnNotify(const CFileWatchNotifier& record) override;

private:
    // Whole seconds since 1970; 0 when the file's status cannot be read.
    [[nodiscard]] static qint64 ModificationTime(const QString& path);

    std::mutex m_stateLock; // the link, the path and the time, shared with the watcher thread
    ConfigFileListener* m_provider = nullptr;
    QString m_path;
    qint64 m_lastModTime = 0;
};
