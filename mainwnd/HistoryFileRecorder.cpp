#include "mainwnd/HistoryFileRecorder.h"

#include "app/CVersionInfo.h"
#include "details/HistoryFile.h"

#include <utility>

namespace {

CVersionInfo versionInfo()
{
    CVersionInfo info;
    (void)info.Read();
    return info;
}

} // namespace

HistoryFileRecorder::HistoryFileRecorder(
    const QString& applicationDataFolder, std::function<void(const QString&)> report)
    : HistoryFileRecorder(applicationDataFolder, versionInfo(), std::move(report))
{ }

HistoryFileRecorder::HistoryFileRecorder(
    const QString& applicationDataFolder, const CVersionInfo& info, std::function<void(const QString&)> report)
    : m_list(*this, GetHistoryFilePath(applicationDataFolder), info.m_productName, info.m_productVersion)
{
    m_list.SetProblemReporter(std::move(report));
}

bool HistoryFileRecorder::Record(const QString& path)
{
    // Read first, so the capture follows the files of its date group, as in the window.
    if (!std::exchange(m_read, true))
        (void)m_list.LoadHistory();
    (void)m_list.AddItem(path, false);
    return m_list.SaveHistory();
}

