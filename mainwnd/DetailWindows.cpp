#include "mainwnd/DetailWindows.h"

#include "details/DetailHost.h"
#include "mainwnd/HistoryFileRecorder.h"

DetailWindows::DetailWindows(DetailHost& host)
    : m_host(host)
    , m_manager(host)
{ }

DetailWindows::~DetailWindows() = default;

void DetailWindows::RecordInHistoryFile(const QString& path)
{
    // A history window made already lists the capture itself.
    if (m_manager.GetHistoryFrame()) {
        m_manager.AddToHistory(path);
        return;
    }
    if (!m_historyFile)
        m_historyFile = std::make_unique<HistoryFileRecorder>(
            m_host.GetApplicationDataFolder(), [this](const QString& text) { m_host.ReportProblem(text); });
    (void)m_historyFile->Record(path);
}
