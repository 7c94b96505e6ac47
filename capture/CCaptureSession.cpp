#include "capture/CCaptureSession.h"

#include "app/RegisteredMessages.h"
#include "app/SafeFileWrite.h"
#include "capture/CCapEngine.h"
#include "capture/CMonitors.h"
#include "capture/CaptureOwner.h"
#include "capture/OutputPath.h"
#include "capture/image/CGDib.h"
#include "capture/printing/CDMeasure.h"
#include "platform/AtomTable.h"

#include <QFileInfo>

#include <system_error>
#include <thread>

void CaptureSessionThreadProc(CCaptureSession* session)
{
    session->Run();
}

CCaptureSession::CCaptureSession() = default;

CCaptureSession::~CCaptureSession()
{
    if (m_workerThread.joinable())
        Stop(true);
    DeleteReservedFile();
}

bool CCaptureSession::Start(CCapEngine* engine, const QString& outputPath)
{
    capture::CaptureOwner* owner = engine ? engine->GetOwner() : nullptr;
    if (!owner || !platform::isWindow(owner->window()))
        return false;
    m_engine = engine;
    m_engineWindow = engine->handle();
    m_mainWindow = owner->window();
    if (!ReserveOutputFile(outputPath)) {
        m_engine = nullptr;
        m_mainWindow = platform::WindowHandle::Null;
        return false;
    }
    // Everything the worker reads is copied now, so the next request cannot change it.
    m_outputChosen = engine->IsOutputPathChosen();
    if (m_outputChosen)
        m_imageFormat = capture::ImageFormatFromExtension(QFileInfo(m_outputPath).suffix(), capture::ImageFormat::PNG);
    m_options = owner->captureOptions();
    m_captureRect = engine->GetCaptureRect();
    m_tag = engine->GetCaptureTag();
    m_primaryScreenSize = GetPrimaryMonitor(CMonitors().GetMonitors()).GetRect().size();
    m_screenPixelsPerInch = ScreenPixelsPerInch();
    if (m_options.sendToPrinter) {
        const QByteArray stored = m_options.printSetup ? m_options.printSetup->pageSettings : QByteArray();
        m_pageSettings = stored.isEmpty() ? std::optional(CDPageSettings()) : LoadPageSettings(stored);
        m_printPrompts = owner->printPrompts();
    }
    std::unique_ptr<Common::CGDib> pending = owner->takePendingImage();
    if (pending && pending->IsValid())
        m_image = std::move(pending);
    try {
        m_workerThread = std::thread(CaptureSessionThreadProc, this);
    } catch (const std::system_error&) {
        m_image.reset();
        DeleteReservedFile();
        m_engine = nullptr;
        m_mainWindow = platform::WindowHandle::Null;
        return false;
    }
    return true;
}

void CCaptureSession::Stop(bool abort)
{
    if (abort) {
        // Never killed: every wait of the worker also wakes on the cancel event.
        m_stopping = true;
        m_cancelEvent.set();
    }
    if (m_workerThread.joinable())
        m_workerThread.join();
    if (abort && platform::isWindow(m_previewWindow) && m_engine && m_engine->GetOwner())
        m_engine->GetOwner()->destroyPreviewWindow(m_previewWindow);
    m_previewWindow = platform::WindowHandle::Null;
    Cleanup();
}

void CCaptureSession::SetOutputPath(const QString& path)
{
    m_outputPath = path;
    if (m_placeholder.IsHeld())
        return;
    // An existing file was the user's own choice to overwrite; nothing to reserve.
    if (!QFileInfo::exists(path))
        (void)m_placeholder.Take(path);
}

bool CCaptureSession::ReserveOutputFile(const QString& path)
{
    DeleteReservedFile();
    m_outputPath = path;
    if (capture::IsCaptureNameTaken(m_outputPath) && m_engine && m_engine->GetOwner())
        m_engine->GetOwner()->GetOutputFileName(m_outputPath, true, QString());

    // Nothing is written under the name before the picture, so whether its folder takes a
    // file is found out now.
    for (int attempt = 0; attempt < kReserveAttempts && !m_outputPath.isEmpty(); ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(kReserveInterval);
        if (!QFileInfo::exists(m_outputPath) && canCreateFileAs(m_outputPath) && m_placeholder.Take(m_outputPath)) {
            m_documentName = QFileInfo(m_outputPath).completeBaseName();
            return true;
        }
    }
    SetError(CAPTURE_E_FILE, QStringLiteral("Failed to create an image file: %1!").arg(m_outputPath));
    return false;
}

int CCaptureSession::Run()
{
    (void)platform::postMessage(m_mainWindow, WM_CAPTURE_STARTED);
    const bool grabbed = Grab();
    (void)platform::postMessage(m_mainWindow, WM_CAPTURE_GRABBED);
    if (grabbed && !IsStopping() && PostProcess() && !IsStopping() && Preview() && !m_cancelled && !IsStopping())
        Output();
    if (IsStopping() && m_errorCode == 0)
        m_cancelled = true;

    if (m_errorCode != 0) {
        // A file written before or despite the failure is named, so it is not lost.
        const platform::Atom atom = m_saved && !m_outputPath.isEmpty() ? platform::atoms::add(m_outputPath) : 0;
        if (!platform::postMessage(m_mainWindow, WM_CAPTURE_FAILED, atom, platform::LParam(m_tag)) && atom != 0)
            platform::atoms::remove(atom);
    } else if (m_cancelled || !m_saved) {
        (void)platform::postMessage(m_mainWindow, WM_CAPTURE_CANCELLED, 0, platform::LParam(m_tag));
    } else {
        const platform::Atom atom = m_outputPath.isEmpty() ? 0 : platform::atoms::add(m_outputPath);
        // Skipped when the window is gone.
        if (!platform::postMessage(m_mainWindow, WM_CAPTURE_FINISHED, atom, platform::LParam(m_tag)) && atom != 0)
            platform::atoms::remove(atom);
    }
    (void)platform::postMessage(m_engineWindow, WM_CAPTURE_SESSION_DONE, 0, platform::LParam(this));
    return 0;
}

void CCaptureSession::Cleanup()
{
    m_cancelled = false;
    m_image.reset();
    DeleteReservedFile();
}

void CCaptureSession::DeleteReservedFile()
{
    m_placeholder.Release();
}

void CCaptureSession::SetError(quint32 code, const QString& text)
{
    m_errorCode = code;
    // Several outputs can fail in one capture; each one's reason is kept.
    m_errorText = m_errorText.isEmpty() ? text : m_errorText + u'\n' + text;
    if (m_engine)
        m_engine->SetLastError(code, m_errorText);
}

platform::SendResult CCaptureSession::CallOnUiThread(std::function<platform::LResult()> call)
{
    {
        std::lock_guard lock(m_uiCallLock);
        m_uiCall = std::move(call);
    }
    const platform::SendResult result = platform::sendMessage(
        m_engineWindow, capture::WM_SESSION_UI_CALL, 0, platform::LParam(this), &m_cancelEvent);
    std::lock_guard lock(m_uiCallLock);
    m_uiCall = nullptr;
    return result;
}

platform::LResult CCaptureSession::RunUiCall()
{
    std::function<platform::LResult()> call;
    {
        std::lock_guard lock(m_uiCallLock);
        call = std::move(m_uiCall);
        m_uiCall = nullptr;
    }
    return call ? call() : 0;
}
