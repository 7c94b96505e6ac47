#pragma once

#include "capture/CaptureOptions.h"
#include "capture/NameReservation.h"
#include "capture/image/ImageFormat.h"
#include "capture/printing/CDPageSettings.h"
#include "platform/MessageTarget.h"
#include "platform/SyncEvent.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class CCapEngine;

namespace capture {
class PrintPrompts;
}

namespace Common {
class CGDib;
}

// One capture request carried through on a worker thread of its own: grab,
// post-process, preview, then clipboard, print, save and e-mail. Created, started,
// stopped and destroyed by the engine on the UI thread. Everything the worker uses is
// moved in at Start. While the worker waits for its preview, the preview window (UI
// thread) may read and replace the image and sets its continue or its cancel event.
class CCaptureSession
{
public:
    static constexpr int kReserveAttempts = 100;
    static constexpr std::chrono::milliseconds kReserveInterval { 20 };
    static constexpr int kClipboardAttempts = 100;
    static constexpr std::chrono::milliseconds kClipboardInterval { 50 };

    CCaptureSession();
    virtual ~CCaptureSession();
    CCaptureSession(const CCaptureSession&) = delete;
    CCaptureSession& operator=(const CCaptureSession&) = delete;

    // UI thread.
    virtual bool Start(CCapEngine* engine, const QString& outputPath);
    virtual void Stop(bool abort);

    // For the main window's answer to WM_QUERY_OUTPUT_FILE (UI thread, while the worker waits).
    [[nodiscard]] QString GetOutputPath() const { return m_outputPath; }
    // Takes the final path and reserves it at once when no file is there yet, so a name
    // resolved for another session before this one writes can never be the same file.
    void SetOutputPath(const QString& path);
    [[nodiscard]] capture::ImageFormat GetImageFormat() const { return m_imageFormat; }
    void SetImageFormat(capture::ImageFormat format) { m_imageFormat = format; }
    void SetCancelled() { m_cancelled = true; }
    [[nodiscard]] bool IsCancelled() const { return m_cancelled; }

    // For the preview window (UI thread, while the worker waits for an event).
    [[nodiscard]] Common::CGDib* GetImage() const { return m_image.get(); }
    [[nodiscard]] bool IsShadowApplied() const { return m_shadowApplied; }
    [[nodiscard]] platform::WindowHandle GetMainWindow() const { return m_mainWindow; }
    [[nodiscard]] platform::SyncEvent& GetContinueEvent() { return m_continueEvent; }
    // Heard only while the session waits for the preview window it was given: a frame
    // dropped while it was made cancels nothing.
    [[nodiscard]] platform::SyncEvent& GetPreviewCancelEvent() { return m_previewCancelEvent; }

    [[nodiscard]] const capture::CaptureOptions& GetOptions() const { return m_options; }
    [[nodiscard]] QString GetDocumentName() const { return m_documentName; }
    [[nodiscard]] quint32 GetErrorCode() const { return m_errorCode; }
    [[nodiscard]] QString GetErrorText() const { return m_errorText; }

    // The engine runs the worker's pending UI-thread call (WM_SESSION_UI_CALL).
    platform::LResult RunUiCall();

protected:
    virtual bool ReserveOutputFile(const QString& path);
    virtual int Run();
    virtual bool Grab();
    virtual bool PostProcess();
    virtual bool Preview();
    virtual bool Output();
    virtual bool Print();
    virtual bool CopyToClipboard();
    virtual bool Save();
    virtual bool SendByEmail();
    virtual void Cleanup();
    // Lets the reserved name go: the capture's file holds it now, or there will be none.
    virtual void DeleteReservedFile();

    void SetError(quint32 code, const QString& text);

private:
    friend void CaptureSessionThreadProc(CCaptureSession* session);
    friend class SessionPrintPrompts;

    void ApplyWatermark();
    // Runs `call` on the UI thread through the engine and waits for it; a stop cancels
    // the wait. Worker thread.
    platform::SendResult CallOnUiThread(std::function<platform::LResult()> call);
    [[nodiscard]] bool IsStopping() const { return m_stopping.load(); }

    CCapEngine* m_engine = nullptr;
    platform::WindowHandle m_engineWindow = platform::WindowHandle::Null;
    platform::WindowHandle m_mainWindow = platform::WindowHandle::Null;
    platform::WindowHandle m_previewWindow = platform::WindowHandle::Null;
    std::thread m_workerThread;
    platform::SyncEvent m_continueEvent { platform::SyncEvent::Reset::Manual };
    platform::SyncEvent m_previewCancelEvent { platform::SyncEvent::Reset::Manual };
    // Set by a stop: every wait of the worker wakes on it.
    platform::SyncEvent m_cancelEvent { platform::SyncEvent::Reset::Manual };
    // The output name, held without a file under it until the capture is written there.
    capture::NameReservation m_placeholder;
    QString m_documentName;
    QString m_outputPath;
    capture::ImageFormat m_imageFormat = capture::ImageFormat::PNG;
    bool m_outputChosen = false; // the user chose the output file's place before the grab
    int m_quality = 100;
    bool m_cancelled = false;
    quint32 m_errorCode = 0;
    QString m_errorText;
    quint64 m_tag = 0; // the engine's capture tag at the start, sent back with the end
    std::unique_ptr<Common::CGDib> m_image;
    bool m_shadowApplied = false;

    // Moved in at Start, on the UI thread: screens and printers are read there, never
    // on the worker.
    capture::CaptureOptions m_options;
    QRect m_captureRect;
    QSize m_primaryScreenSize;
    QSize m_screenPixelsPerInch;
    // What a print uses: the option's page settings or the default printer's (none when
    // the option's bytes cannot be read), and the owner's dialogs (null: ask nothing).
    std::optional<CDPageSettings> m_pageSettings;
    capture::PrintPrompts* m_printPrompts = nullptr;
    bool m_saved = false;
    std::atomic<bool> m_stopping { false };
    std::mutex m_uiCallLock;
    std::function<platform::LResult()> m_uiCall; // guarded by m_uiCallLock
};

void CaptureSessionThreadProc(CCaptureSession* session);
