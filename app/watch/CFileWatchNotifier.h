#pragma once

#include <QString>

// One change in a watched folder, as a directory watcher reports it. A plain value.
class CFileWatchNotifier
{
public:
    enum Action : int { None = 0, Added = 1, Removed = 2, Modified = 4, Renamed = 8 };

    QString m_folder;     // the watched folder; empty in an empty record
    bool m_subtree = false;
    quint32 m_filter = 0; // the folder's change filter
    int m_action = None;
    QString m_name;       // relative to the folder; for a rename, the old name
    QString m_newName;    // for a rename, the new name
    bool m_detailed = false;
    bool m_movedIn = false; // Added by a move from another folder, not by a creation
    qint64 m_time = 0;    // seconds since 1970 UTC, when the record was made
};
