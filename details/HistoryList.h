#pragma once

#include "app/paths/CPathSpec.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>

class CFileWatchNotifier;
class HistoryServices;

// One file of the capture history, with the status read when the row was made.
struct CHistoryItemRow
{
    CPathSpec path;
    QString name; // the file name without its last extension
    QString fullPath; // the path's text, kept for the comparisons
};

// One date group: its caption, its sort key and its files in the order they came.
struct CHistoryGroupRow
{
    QString caption;
    int key = 0;
    std::list<CHistoryItemRow> children;
};

// The capture history without its display: date-grouped rows, the queue that adds
// finished captures, the timers, "History.xml" and the reaction to folder changes. The
// history window shows it and owns it; UI thread only.
class HistoryList : public QObject
{
    Q_OBJECT

public:
    enum TimerId : int {
        TIMER_HISTORY_DAY_CHECK = 2048,
        TIMER_HISTORY_AUTOSAVE = 2049,
        TIMER_HISTORY_PENDING_ADD = 2050,
    };
    static constexpr int kDayCheckInterval = 20000;
    static constexpr int kAutosaveInterval = 5000;
    static constexpr int kPendingAddInterval = 100;

    // `filePath` is "History.xml"; product name and version form its comment and root.
    HistoryList(HistoryServices& services, QString filePath, QString productName, QString productVersion,
        QObject* parent = nullptr);
    ~HistoryList() override;

    // Stores today's weekday and starts the day check and the autosave; Stop kills them.
    void Start();
    void Stop();

    void QueueAdd(const QString& path);
    // Adds an existing regular file under its date group; null when the file cannot be
    // read, is no regular file or is listed already. The row stays valid until it is
    // removed.
    const CHistoryItemRow* AddItem(const QString& path, bool redraw);
    bool RemoveItem(const QString& path, bool postLayout);
    [[nodiscard]] const CHistoryItemRow* FindItem(const QString& path) const;
    [[nodiscard]] const CHistoryGroupRow* FindGroup(const QString& caption) const;

    bool LoadHistory();
    // True when nothing needed writing or the file was written; a failed write keeps
    // the list dirty, so the next autosave tries again.
    bool SaveHistory();
    bool Rebuild();

    void OnTimer(int id);
    void OnFileWatchNotify(const CFileWatchNotifier& record);

    [[nodiscard]] const std::list<CHistoryGroupRow>& Groups() const { return m_groups; }
    // Every file in list order: groups by key, files in the order added.
    [[nodiscard]] QStringList Paths() const;
    [[nodiscard]] bool IsDirty() const { return m_dirty; }
    [[nodiscard]] bool IsPendingTimerArmed() const { return m_pendingArmed; }
    [[nodiscard]] QString GetFilePath() const { return m_filePath; }
    [[nodiscard]] QString GetLastError() const { return m_lastError; }

    // The selected file; empty for none.
    [[nodiscard]] QString CurrentPath() const { return m_current; }
    void SetCurrentPath(const QString& path);
    void SelectFirstItem();

    // Told once per file that exists but cannot be read, with a text for the user.
    void SetProblemReporter(std::function<void(const QString&)> reporter) { m_reporter = std::move(reporter); }

signals:
    // The rows changed: the view lays itself out again.
    void LayoutChanged();
    // The selection changed; a non-empty path is to be scrolled into view.
    void CurrentChanged(const QString& path);

private:
    void AdjustLayout();
    void PostLayout();
    // Lays the rows out once at the end of the pending pass, so that a burst of folder
    // changes costs one layout.
    void DeferLayout();
    void ClearRows();
    void RegroupInMemory();
    void OnPendingAdd();
    void OnDayCheck();
    using GroupIterator = std::list<CHistoryGroupRow>::iterator;
    GroupIterator InsertGroup(const QString& caption, int key);
    void ArmPendingTimer();

    // Where a listed file's row is; list iterators stay valid while rows come and go.
    struct RowPlace
    {
        GroupIterator group;
        std::list<CHistoryItemRow>::iterator item;
    };

    HistoryServices& m_services;
    QString m_filePath;
    QString m_productName;
    QString m_productVersion;
    std::list<CHistoryGroupRow> m_groups;
    QHash<QString, RowPlace> m_listed; // every row by its full path, so that many files stay fast
    QStringList m_pending;
    bool m_pendingArmed = false;
    bool m_dirty = false;
    bool m_layoutPosted = false;
    bool m_layoutDeferred = false;
    int m_weekday = 0;
    QString m_current;
    QString m_lastError;
    bool m_loaded = false; // the file has been read; until then saving must keep its rows
    bool m_keepFileAside = false; // the file on disk could not be read; keep it before replacing it
    QSet<QString> m_reportedFiles;
    std::function<void(const QString&)> m_reporter;
};
