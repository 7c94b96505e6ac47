#include "details/COptionsFrameWnd.h"

#include "app/WindowHelpers.h"
#include "app/config/WorkspaceOptionIds.h"
#include "details/DetailHost.h"
#include "details/DetailPlacement.h"
#include "details/options/COptionsView.h"

bool COptionsFrameWnd::GetClassAndTitle(QString& className, QString& title)
{
    className = QStringLiteral("7A4F0E17-FD38-43EE-98A0-3BBDC46E5532");
    title = QStringLiteral("%1 - %2").arg(QStringLiteral("Options"), ProductName());
    return true;
}

bool COptionsFrameWnd::CreateClient()
{
    OptionsSources sources;
    // The host keeps the settings; the options window edits them in place.
    sources.capture = const_cast<CPropsProvider*>(Host().GetCaptureSettings());
    sources.workspace = Host().GetWorkspaceSettings();
    m_view = new COptionsView(sources, this);
    if (!m_view->CreateView(this)) {
        delete m_view;
        m_view = nullptr;
        return false;
    }
    SetClient(m_view);
    // The frame can grow but not shrink below the size at which the form fits.
    SetMinTrackSize(m_view->GetIdealSize());
    return true;
}

void COptionsFrameWnd::OnThemeChanged()
{
    if (m_view)
        m_view->OnThemeChanged();
}

void COptionsFrameWnd::SetProfileText(const QString& text)
{
    if (m_view)
        m_view->SetProfileText(text);
}

void COptionsFrameWnd::RefreshOptions()
{
    if (m_view)
        m_view->RefreshPages();
}

bool COptionsFrameWnd::LoadPlacement()
{
    const QRect stored = ReadStoredRect(WKS_OPTIONS_RECT);
    const QSize size = m_view ? m_view->GetIdealSize() : DefaultComputedSize();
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
