#include "details/CResourcesFrameWnd.h"

#include "app/RegisteredMessages.h"
#include "app/WindowHelpers.h"
#include "app/config/WorkspaceOptionIds.h"
#include "details/DetailHost.h"
#include "details/DetailPlacement.h"
#include "details/info/CInfoTilesCtrl.h"
#include "details/info/InfoCommands.h"
#include "details/update/UpdateSettings.h"

#include <QEvent>
#include <QWindow>

bool CResourcesFrameWnd::GetClassAndTitle(QString& className, QString& title)
{
    className = QStringLiteral("F1ECC9FD-4B3C-4AAA-BC86-5A5897BE2A8D");
    title = QStringLiteral("%1 - %2").arg(QStringLiteral("Info"), ProductName());
    return true;
}

bool CResourcesFrameWnd::CreateClient()
{
    m_tiles = new CInfoTilesCtrl(this);
    m_tiles->SetCommandTarget(handle());
    SetClient(m_tiles);
    return true;
}

void CResourcesFrameWnd::OnThemeChanged()
{
    if (m_tiles)
        m_tiles->OnThemeChanged();
}

QSize CResourcesFrameWnd::ComputedSize() const
{
    const QSize client = m_tiles ? m_tiles->GetFrameClientSize() : QSize(0, 0);
    return client.grownBy(FrameMargins());
}

bool CResourcesFrameWnd::LoadPlacement()
{
    const QRect stored = ReadStoredRect(WKS_INFO_RECT);
    const QSize size = ComputedSize();
    QRect rect = stored.isEmpty() ? CentredIn(size, WorkAreaUnderCursor()) : QRect(stored.topLeft(), size);
    if (!isMinimized())
        CenterRectInWorkArea(rect);
    m_placedCorner = rect.topLeft();
    m_sizedWithMargins = FrameMargins();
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

bool CResourcesFrameWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager's borders are known only once the frame is on screen; the size
    // is computed again with them, so the tiles keep the whole client area.
    if (event->type() == QEvent::Expose && m_placedCorner && watched == windowHandle() && windowHandle()->isExposed()) {
        const QPoint corner = *m_placedCorner;
        m_placedCorner.reset();
        if (FrameMargins() != m_sizedWithMargins) {
            const QSize size = ComputedSize();
            SetMinTrackSize(size);
            SetWindowRect(QRect(corner, size));
        }
    }
    return CBaseDetailsWindow::eventFilter(watched, event);
}

platform::LResult CResourcesFrameWnd::handleMessage(
    platform::MessageId id, platform::WParam wParam, platform::LParam /*lParam*/)
{
    if (id != WM_INFO_COMMAND)
        return 0;
    return OnInfoCommand(int(wParam), this, ReadUpdateSettings(Host().GetWorkspaceSettings()));
}
