#pragma once

#include "details/HistoryList.h"
#include "details/HistoryServices.h"

#include <functional>

class CVersionInfo;

// The capture history of a start that ends after its capture: each capture is listed
// after the files "History.xml" holds and the file is written at once, as the history
// window would write it, without the window, its timers or its folder watches.
// UI thread only.
class HistoryFileRecorder : private HistoryServices
{
public:
    // `report` is told once about a history file that cannot be read.
    HistoryFileRecorder(const QString& applicationDataFolder, std::function<void(const QString&)> report);

    // False when the file could not be written; GetLastError() then says why.
    [[nodiscard]] bool Record(const QString& path);

    [[nodiscard]] QString GetFilePath() const { return m_list.GetFilePath(); }
    [[nodiscard]] QString GetLastError() const { return m_list.GetLastError(); }

private:
    HistoryFileRecorder(
        const QString& applicationDataFolder, const CVersionInfo& info, std::function<void(const QString&)> report);

    void SetTimer(int, int) override { }
    void KillTimer(int) override { }
    void WatchFolder(const QString&) override { }

    HistoryList m_list;
    bool m_read = false;
};
