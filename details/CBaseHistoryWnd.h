#pragma once

#include "app/watch/CFileWatcher.h"
#include "details/HistoryList.h"
#include "details/HistoryServices.h"
#include "platform/MessageTarget.h"

#include <QTreeWidget>

#include <map>

class QTimer;

// The capture history window: shows the history list grouped by date, runs its timers
// and passes the directory watcher's changes to it. Lives in the history frame for the
// main window's whole life; UI thread only.
class CBaseHistoryWnd : public QTreeWidget, public platform::MessageTarget, private HistoryServices
{
    Q_OBJECT

public:
    // `filePath` is "History.xml".
    CBaseHistoryWnd(
        const QString& filePath, const QString& productName, const QString& productVersion, QWidget* parent = nullptr);
    ~CBaseHistoryWnd() override;

    void QueueAdd(const QString& path) { m_list.QueueAdd(path); }
    bool LoadHistory();
    bool SaveHistory() { return m_list.SaveHistory(); }
    [[nodiscard]] HistoryList& List() { return m_list; }

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

private:
    QDateTime CurrentTime() const override;
    std::optional<CPathSpec> ReadFileStatus(const QString& path) const override;
    void SetTimer(int id, int interval) override;
    void KillTimer(int id) override;
    void WatchFolder(const QString& folder) override;
    void SetWaitCursor(bool on) override;

    void OnLayoutChanged();
    void OnCurrentChanged(const QString& path);
    void OnFileWatchNotify(int id);

    HistoryList m_list;
    CFileWatcher m_watcher;
    std::map<int, QTimer*> m_timers;
    bool m_filling = false; // the view is being rebuilt from the list
};
