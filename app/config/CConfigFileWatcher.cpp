#include "app/config/CConfigFileWatcher.h"

#include <QFileInfo>

#include <sys/stat.h>

CConfigFileWatcher::~CConfigFileWatcher()
{
    // The thread calls OnNotify: stop it while this part of the object still exists.
    RemoveAll();
}

qint64 CConfigFileWatcher::ModificationTime(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return qint64(status.st_mtim.tv_sec);
}

bool CConfigFileWatcher::Watch(ConfigFileListener* provider, const QString& path)
{
    {
        std::lock_guard lock(m_stateLock);
        m_provider = provider;
        if (path == m_path) {
            if (m_provider)
                m_lastModTime = ModificationTime(m_path);
            return true;
        }
    }
    // Not under the state lock: the thread may be waiting for it in OnNotify.
    RemoveAll();
    std::lock_guard lock(m_stateLock);
    m_path = path;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    m_lastModTime = m_provider ? ModificationTime(path) : 0;
    // Renames count too: editors write a new file and rename it over the old one.
    return AddDirectory(QFileInfo(path).absolutePath(), 0, kChangeLastWrite | kChangeFileName);
}

void CConfigFileWatcher::Detach()
{
    std::lock_guard lock(m_stateLock);
    m_provider = nullptr;
}

void CConfigFileWatcher::RememberFileTime()
{
    std::lock_guard lock(m_stateLock);
    if (m_provider)
        m_lastModTime = ModificationTime(m_path);
}

bool CConfigFileWatcher::OnNotify(const CFileWatchNotifier& record)
{
    std::lock_guard lock(m_stateLock);
    if (!m_provider)
        return true;
    // A rename onto the file counts by its new name; one away from it does not.
    const QString* name = nullptr;
    const bool movedIn = record.m_action == CFileWatchNotifier::Added && record.m_movedIn;
    if (record.m_action == CFileWatchNotifier::Modified || movedIn)
        name = &record.m_name;
    else if (record.m_action == CFileWatchNotifier::Renamed)
        name = &record.m_newName;
    if (!name || *name != QFileInfo(m_path).fileName())
        return true;
    const qint64 modified = ModificationTime(m_path);
    // A file moved in from another folder is another file than the one loaded, whatever
    // its time; the program's own saves rename within the folder and arrive as renames.
    // A file created under the name is still being written: its close counts.
    if (movedIn || modified - m_lastModTime > 2) {
        m_lastModTime = modified;
        // Under the lock, so a Detach never returns while a call through the old link runs.
        m_provider->OnFileChanged();
    }
    return true;
}
