#include "tests/capture/CaptureTestWindow.h"

#include "app/RegisteredMessages.h"
#include "capture/CCaptureSession.h"
#include "capture/OutputPath.h"
#include "capture/image/CGDib.h"
#include "platform/AtomTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace testsupport {

bool RecordingEngine::PutOnClipboard(const capture::ClipboardPicture& picture)
{
    ++m_clipboardPuts;
    return !m_refuseClipboard && CCapEngine::PutOnClipboard(picture);
}

platform::LResult RecordingEngine::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam)
{
    if (m_log && id == WM_CAPTURE_SESSION_DONE)
        m_log->push_back({id, {}});
    return CCapEngine::handleMessage(id, wParam, lParam);
}

bool ScriptedPrintPrompts::choosePrintFile(const capture::PrintToFileDialog&, QString& path)
{
    path = m_printFile;
    return !m_printFile.isEmpty();
}

CaptureTestWindow::CaptureTestWindow()
    : m_engine(std::make_unique<RecordingEngine>())
{
    m_engine->m_log = &m_log;
    m_engine->CreateEngineWindow(this);
}

CaptureTestWindow::~CaptureTestWindow()
{
    m_engine.reset();
}

bool CaptureTestWindow::GetOutputFileName(QString& path, bool automatic, const QString&)
{
    if (!automatic)
        return false;
    const QFileInfo info(path);
    QString folder = info.absolutePath();
    QString baseName = info.completeBaseName();
    class NoPrompts : public capture::OutputPathPrompts
    {
        bool browseForFile(QString&, const QString&, const QString&, const QString&) override { return false; }
        bool browseForFolder(QString&) override { return false; }
        bool askInvalidFolder(const QString&) override { return false; }
        Answer askCreateFolder(const QString&) override { return Answer::Cancel; }
        bool askOtherLocation(const QString&) override { return false; }
        void storeCaptureFolder(const QString&) override {}
    } prompts;
    return capture::ResolveOutputPath(prompts, true, path, false, folder, baseName, info.suffix(), QString());
}

capture::PrintPrompts* CaptureTestWindow::printPrompts()
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        m_printPromptsAskedOffUiThread = true;
    return m_printPrompts;
}

void CaptureTestWindow::destroyPreviewWindow(platform::WindowHandle preview)
{
    for (auto it = m_previews.begin(); it != m_previews.end(); ++it) {
        if (it->second->handle() == preview) {
            m_previews.erase(it);
            ++m_destroyedPreviews;
            return;
        }
    }
}

platform::LResult CaptureTestWindow::handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam)
{
    ReceivedMessage message {id, {}};
    if ((id == WM_CAPTURE_FINISHED || id == WM_CAPTURE_FAILED) && wParam != 0) {
        const auto atom = platform::Atom(wParam);
        message.path = platform::atoms::name(atom).value_or(QString());
        platform::atoms::remove(atom);
    }
    m_log.push_back(message);

    // A send cancelled by a stop may arrive after its session is gone.
    CCaptureSession* session = m_engine ? m_engine->FindSession(lParam) : nullptr;
    if (id == WM_CREATE_PREVIEW) {
        if (session && m_previewMaker)
            return platform::LResult(m_previewMaker(*session));
        if (!session || !m_makePreview)
            return 0;
        auto& preview = m_previews[session];
        preview = std::make_unique<FakePreview>();
        if (m_cancelPreview)
            session->GetPreviewCancelEvent().set();
        return platform::LResult(preview->handle());
    }
    if (id == WM_QUERY_OUTPUT_FILE) {
        if (!session)
            return 0;
        QString path = m_keepSessionPath ? session->GetOutputPath() : m_queryAnswer;
        // The main window's automatic naming: a name already taken gets a number.
        if (m_resolveQueryAnswer && !GetOutputFileName(path, true, QString()))
            path.clear();
        if (path.isEmpty()) {
            session->SetCancelled();
            return 0;
        }
        session->SetOutputPath(path);
        session->SetImageFormat(capture::ImageFormatFromExtension(QFileInfo(path).suffix(), capture::ImageFormat::PNG));
        return 1;
    }
    return 0;
}

std::vector<platform::MessageId> CaptureTestWindow::ids() const
{
    std::vector<platform::MessageId> result;
    for (const ReceivedMessage& message : m_log)
        result.push_back(message.id);
    return result;
}

int CaptureTestWindow::count(platform::MessageId id) const
{
    int result = 0;
    for (const ReceivedMessage& message : m_log)
        result += message.id == id ? 1 : 0;
    return result;
}

} // namespace testsupport
