#include "details/COptionsFrameWnd.h"

#include "app/WindowHelpers.h"
#include "app/config/WorkspaceOptionIds.h"
#include "details/DetailPlacement.h"

bool COptionsFrameWnd::GetClassAndTitle(QString& className, QString& title)
{
    className = QStringLiteral("7A4F0E17-FD38-43EE-98A0-3BBDC46E5532");
    title = QStringLiteral("%1 - %2").arg(QStringLiteral("Options"), ProductName());
    return true;
}

bool COptionsFrameWnd::CreateClient()
{
    SetClient(new QWidget(this));
    return true;
}

bool COptionsFrameWnd::LoadPlacement()
{
    const QRect stored = ReadStoredRect(WKS_OPTIONS_RECT);
    const QSize size = DefaultComputedSize();
    // A frame at (0, 0) counts as never placed.
    QRect rect
        = stored.topLeft() == QPoint(0, 0) ? CentredIn(size, WorkAreaUnderCursor()) : QRect(stored.topLeft(), size);
    if (!isMinimized())
        CenterRectInWorkArea(rect);
    SetWindowRect(rect);
    // The window can grow but not shrink below its computed size.
    SetMinTrackSize(rect.size());
    return true;
}

bool COptionsFrameWnd::SavePlacement()
{
    StoreWindowRect(WKS_OPTIONS_RECT);
    return true;
}
