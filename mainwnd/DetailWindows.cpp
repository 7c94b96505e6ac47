#include "mainwnd/DetailWindows.h"

#include "details/DetailHost.h"
#include "mainwnd/HistoryFileRecorder.h"

#include <QTextStream>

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
    // A start that ends now has no later save: a script learns here what its history lacks.
    if (!m_historyFile->Record(path)) {
        QTextStream(stderr) << QStringLiteral("The capture history \"%1\" was not written: %2")
                                   .arg(m_historyFile->GetFilePath(), m_historyFile->GetLastError())
                            << Qt::endl;
    }
}
