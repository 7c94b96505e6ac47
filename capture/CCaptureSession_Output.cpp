#include "capture/CCaptureSession.h"

#include "app/RegisteredMessages.h"
#include "capture/CCapEngine.h"
#include "capture/OutputPath.h"
#include "capture/image/CGDib.h"
#include "capture/image/CGImageWriter.h"
#include "capture/printing/CDPageSettings.h"
#include "capture/printing/CImagePrinting.h"

#include <QPrinter>

namespace {

const QString kClipboardFailed = QStringLiteral("Failed to copy the image to the clipboard!");
const QString kPrintFailed = QStringLiteral("Failed to print the image!");
const QString kMailFailed = QStringLiteral("Failed to send the image file by e-mail: %1!");

} // namespace

// The print dialogs of a session's print job, shown on the UI thread by the owner's
// prompts. A stop cancels them. Worker thread.
class SessionPrintPrompts : public capture::PrintPrompts
{
public:
    explicit SessionPrintPrompts(CCaptureSession& session)
        : m_session(session)
    {
    }

    bool choosePrintFile(const capture::PrintToFileDialog& dialog, QString& path) override
    {
        struct State
        {
            capture::PrintToFileDialog dialog;
            QString path;
        };
        auto state = std::make_shared<State>(State {dialog, path});
        capture::PrintPrompts* prompts = uiPrompts();
        const platform::SendResult result = m_session.CallOnUiThread(
            [state, prompts]() -> platform::LResult { return prompts && prompts->choosePrintFile(state->dialog, state->path); });
        if (result.outcome != platform::SendOutcome::Answered || result.result == 0)
            return false;
        path = state->path;
        return true;
    }

    bool choosePrinter(capture::PrintInfo& info) override
    {
        // The dialog fills a PrintInfo of its own, which must outlive a cancelled wait.
        auto chosen = std::make_shared<capture::PrintInfo>();
        chosen->minPage = info.minPage;
        chosen->maxPage = info.maxPage;
        chosen->fromPage = info.fromPage;
        chosen->toPage = info.toPage;
        capture::PrintPrompts* prompts = uiPrompts();
        const platform::SendResult result = m_session.CallOnUiThread(
            [chosen, prompts]() -> platform::LResult { return prompts && prompts->choosePrinter(*chosen); });
        if (result.outcome != platform::SendOutcome::Answered || result.result == 0)
            return false;
        info.devNames = chosen->devNames;
        info.devMode = chosen->devMode;
        info.printer = std::move(chosen->printer);
        info.printToFile = chosen->printToFile;
        info.fromPage = chosen->fromPage;
        info.toPage = chosen->toPage;
        return true;
    }

    void showError(const QString& text) override
    {
        capture::PrintPrompts* prompts = uiPrompts();
        (void)m_session.CallOnUiThread([text, prompts]() -> platform::LResult {
            if (prompts)
                prompts->showError(text);
            return 0;
        });
    }

private:
    // Taken from the owner at Start; used only inside calls run on the UI thread. The
    // owner lives as long as the engine, which outlives every session.
    capture::PrintPrompts* uiPrompts() const { return m_session.m_printPrompts; }

    CCaptureSession& m_session;
};

bool CCaptureSession::Output()
{
    // An output that fails costs none of the others: the file is still written, and
    // the failure stays stored to be reported with the result.
    if (m_options.copyToClipboard)
        (void)CopyToClipboard();
    if (m_options.sendToPrinter && !IsStopping())
        (void)Print();
    if (m_cancelled || IsStopping() || !Save())
        return false;
    if (m_options.sendEmail && capture::IsMailAvailable() && !SendByEmail())
        SetError(CAPTURE_E_FAIL, kMailFailed.arg(m_outputPath));
    return m_errorCode == 0;
}

bool CCaptureSession::CopyToClipboard()
{
    capture::ClipboardFormats formats;
    formats.bitmap = m_options.clipboardBitmap;
    formats.dib = m_options.clipboardDib;
    formats.dibv5 = m_options.clipboardDibV5;
    if (!m_options.clipboardMetafile && !formats.bitmap && !formats.dib && !formats.dibv5)
        formats.bitmap = true;
    // A capture never offers the vector form.
    formats.metafile = false;
    const capture::ClipboardPicture picture(m_image->GetBitmap(), formats, m_options.clipboardBackground);
    if (picture.isEmpty()) {
        SetError(CAPTURE_E_FAIL, kClipboardFailed);
        return false;
    }
    CCapEngine* engine = m_engine;
    for (int attempt = 0; attempt < kClipboardAttempts; ++attempt) {
        if (attempt > 0 && m_cancelEvent.wait(kClipboardInterval))
            break;
        const platform::SendResult result =
            CallOnUiThread([engine, picture]() -> platform::LResult { return engine->PutOnClipboard(picture); });
        if (result.outcome == platform::SendOutcome::Answered && result.result != 0)
            return true;
        if (result.outcome != platform::SendOutcome::Answered)
            break;
    }
    if (IsStopping()) {
        m_cancelled = true;
        return false;
    }
    SetError(CAPTURE_E_FAIL, kClipboardFailed);
    return false;
}

bool CCaptureSession::Print()
{
    if (!m_pageSettings) {
        SetError(CAPTURE_E_FAIL, kPrintFailed);
        return false;
    }
    const capture::PrintSetupOptions setup = m_options.printSetup.value_or(capture::PrintSetupOptions());
    // Without the owner's dialogs printing asks nothing and fails where it would ask.
    SessionPrintPrompts prompts(*this);
    CImagePrinting printing(m_documentName, m_image->GetBitmap(), *m_pageSettings, setup.scalePercent,
        setup.centerHorizontally, setup.centerVertically, m_printPrompts ? &prompts : nullptr, m_screenPixelsPerInch);
    if (printing.Print(1, 1, 999))
        return true;
    if (IsStopping()) {
        m_cancelled = true;
        return false;
    }
    // Printing that the user called off is no failure, and no reason to drop the capture.
    if (printing.IsCancelled())
        return false;
    SetError(CAPTURE_E_FAIL, printing.GetErrorText().isEmpty() ? kPrintFailed : printing.GetErrorText());
    return false;
}

bool CCaptureSession::Save()
{
    // A place the user chose before the grab is where the capture goes, asked no more.
    if (m_options.saveToFile && !m_outputChosen) {
        // The main window names the file anew and must find the reserved name free; the
        // name it answers is reserved again at once (SetOutputPath).
        DeleteReservedFile();
        const platform::SendResult answer =
            platform::sendMessage(m_mainWindow, WM_QUERY_OUTPUT_FILE, 0, platform::LParam(this), &m_cancelEvent);
        if (answer.outcome != platform::SendOutcome::Answered || answer.result == 0) {
            m_cancelled = true;
            return false;
        }
    }
    if (m_cancelled || IsStopping())
        return false;
    // The name stays held until the write has put the capture under it, so no other
    // capture can take it in between.
    const std::optional<QString> error = capture::saveWithRetries(m_image->GetBitmap(), m_outputPath, m_imageFormat, m_quality,
        m_engine->GetSaveLock(), {.cancel = &m_cancelEvent});
    if (error) {
        SetError(CAPTURE_E_FILE, *error);
        return false;
    }
    DeleteReservedFile(); // the capture holds the name now
    m_saved = true;
    return true;
}

bool CCaptureSession::SendByEmail()
{
    return capture::SendMailWithAttachment(m_outputPath) != 0;
}
