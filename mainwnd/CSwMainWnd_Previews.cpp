#include "mainwnd/CSwMainWnd.h"

#include "app/RegisteredMessages.h"
#include "app/WindowHelpers.h"
#include "capture/CCaptureSession.h"
#include "capture/OutputPath.h"
#include "uikit/CBasePreviewWnd.h"
#include "uikit/MessageBoxes.h"
#include "uikit/PreviewWindowFactory.h"
#include "platform/WaitCursor.h"

#include <QFileInfo>
#include <QWidget>

#include <algorithm>

// The preview windows of the capture sessions, hosted on the UI thread: sessions ask for
// them, and for their output names, from their worker threads.

platform::LResult CSwMainWnd::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam)
{
    // The sessions live in this process; these messages never come from another one.
    if (id == WM_CREATE_PREVIEW)
        return platform::LResult(CreatePreviewWindow(int(wParam), reinterpret_cast<CCaptureSession*>(lParam)));
    if (id == WM_QUERY_OUTPUT_FILE)
        return OnQueryOutputFile(reinterpret_cast<CCaptureSession*>(lParam)) ? 1 : 0;
    if (id == WM_BRING_TO_FRONT) {
        OnBringToFront(platform::WindowHandle(quintptr(lParam)));
        return 0;
    }
    return CBaseMainWnd::handleMessage(id, wParam, lParam);
}

platform::WindowHandle CSwMainWnd::CreatePreviewWindow(int /*mode*/, CCaptureSession* session)
{
    // A quiet run answers nothing, so it shows no preview and goes on as without one.
    if (!session || g_quietMode)
        return platform::WindowHandle::Null;
    const platform::WaitCursor waitCursor;
    std::unique_ptr<CBasePreviewWnd> preview = NewPreviewWindow(*session);
    if (!preview || !preview->IsReady() || !preview->CreatePreview() || !preview->Frame())
        return platform::WindowHandle::Null; // the session goes on without a preview
    QWidget* frame = preview->Frame();
    const platform::WindowHandle handle = preview->Handle();
    m_previews.push_back(std::move(preview));
    frame->setAttribute(Qt::WA_ShowWithoutActivating);
    frame->show();
    return handle;
}

std::unique_ptr<CBasePreviewWnd> CSwMainWnd::NewPreviewWindow(CCaptureSession& session)
{
    const PreviewWindowFactory& factory = InstalledPreviewWindowFactory();
    if (!factory)
        return nullptr;
    return factory(session, [this](CBasePreviewWnd* preview) { ClosePreviewWindow(preview); });
}

bool CSwMainWnd::OnQueryOutputFile(CCaptureSession* session)
{
    if (!session)
        return false;
    QString path;
    if (!GetOutputFileName(path, false, QStringLiteral("Save Scrennshot As"))) {
        session->SetCancelled();
        return false;
    }
    session->SetOutputPath(path);
    session->SetImageFormat(capture::ImageFormatFromExtension(QFileInfo(path).suffix(), capture::ImageFormat::PNG));
    return true;
}

void CSwMainWnd::OnBringToFront(platform::WindowHandle window)
{
    // Only a window of our own is raised, found by its handle.
    if (CBasePreviewWnd* preview = FindPreview(window))
        (void)ForceForegroundWindow(preview->Frame());
}

CBasePreviewWnd* CSwMainWnd::FindPreview(platform::WindowHandle window) const
{
    const auto found = std::find_if(m_previews.begin(), m_previews.end(),
        [window](const std::unique_ptr<CBasePreviewWnd>& preview) { return preview->Handle() == window; });
    return found == m_previews.end() ? nullptr : found->get();
}

void CSwMainWnd::ClosePreviewWindow(CBasePreviewWnd* preview)
{
    (void)RemovePreviewWindow(preview);
}

bool CSwMainWnd::RemovePreviewWindow(CBasePreviewWnd* preview)
{
    const auto found = std::find_if(m_previews.begin(), m_previews.end(),
        [preview](const std::unique_ptr<CBasePreviewWnd>& entry) { return entry.get() == preview; });
    if (!preview || found == m_previews.end())
        return false;
    // Taken out of the list first: its frame's destruction may reach the list again.
    const std::unique_ptr<CBasePreviewWnd> removed = std::move(*found);
    m_previews.erase(found);
    return true;
}

bool CSwMainWnd::CloseAllPreviews(bool force)
{
    while (!m_previews.empty()) {
        CBasePreviewWnd* first = m_previews.front().get();
        if (!force && !first->CanClose())
            return false;
        (void)RemovePreviewWindow(first);
    }
    return true;
}

void CSwMainWnd::destroyPreviewWindow(platform::WindowHandle preview)
{
    (void)RemovePreviewWindow(FindPreview(preview));
}
