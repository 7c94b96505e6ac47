#include "details/CResourcesFrameWnd.h"

#include "app/WindowHelpers.h"
#include "app/config/WorkspaceOptionIds.h"
#include "details/DetailPlacement.h"

bool CResourcesFrameWnd::GetClassAndTitle(QString& className, QString& title)
{
    className = QStringLiteral("F1ECC9FD-4B3C-4AAA-BC86-5A5897BE2A8D");
    title = QStringLiteral("%1 - %2").arg(QStringLiteral("Info"), ProductName());
    return true;
}

bool CResourcesFrameWnd::CreateClient()
{
    SetClient(new QWidget(this));
    return true;
}

bool CResourcesFrameWnd::LoadPlacement()
{
    const QRect stored = ReadStoredRect(WKS_INFO_RECT);
    const QSize size = DefaultComputedSize();
    QRect rect = stored.isEmpty() ? CentredIn(size, WorkAreaUnderCursor()) : QRect(stored.topLeft(), size);
    if (!isMinimized())
        CenterRectInWorkArea(rect);
    SetMinTrackSize(size);
    SetWindowRect(rect);
    return true;
}

bool CResourcesFrameWnd::SavePlacement()
{
    if (!isMinimized())
        StoreWindowRect(WKS_INFO_RECT);
    return true;
}
