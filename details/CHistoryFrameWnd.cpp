#include "details/CHistoryFrameWnd.h"

#include "app/CVersionInfo.h"
#include "app/WindowHelpers.h"
#include "app/config/WorkspaceOptionIds.h"
#include "details/CSwHistoryWnd.h"
#include "details/DetailHost.h"
#include "details/DetailPlacement.h"
#include "details/HistoryFile.h"

#include <QApplication>
#include <QFontMetrics>

bool CHistoryFrameWnd::GetClassAndTitle(QString& className, QString& title)
{
    className = QStringLiteral("155A5F33-AD1C-417F-9ACC-A2E8B276086F");
    title = QStringLiteral("%1 - %2").arg(QStringLiteral("Capture History"), ProductName());
    return true;
}

bool CHistoryFrameWnd::CreateClient()
{
    CVersionInfo info;
    (void)info.Read();
    m_history = new CSwHistoryWnd(
        GetHistoryFilePath(Host().GetApplicationDataFolder()), info.m_productName, info.m_productVersion, this);
    m_history->List().SetProblemReporter([this](const QString& text) { Host().ReportProblem(text); });
    SetClient(m_history);
    return true;
}

void CHistoryFrameWnd::AddToHistory(QString path)
{
    m_history->QueueAdd(path);
}

bool CHistoryFrameWnd::LoadPlacement()
{
    QRect rect = ReadStoredRect(WKS_HISTORY_RECT);
    if (rect.isEmpty()) {
        const QFontMetrics metrics(QApplication::font());
        rect = DefaultHistoryRect(metrics.averageCharWidth(), metrics.height(), WorkAreaUnderCursor());
    } else if (!isMinimized()) {
        CenterRectInWorkArea(rect);
    }
    SetWindowRect(rect);
    m_history->LoadColumnState(Host().GetWorkspaceSettings());
    return true;
}

bool CHistoryFrameWnd::SavePlacement()
{
    m_history->SaveColumnState(Host().GetWorkspaceSettings());
    if (!isMinimized())
        StoreWindowRect(WKS_HISTORY_RECT);
    return true;
}
