#pragma once

#include "capture/CCapEngine.h"
#include "capture/CaptureOwner.h"
#include "capture/image/CGDib.h"
#include "capture/printing/CImagePrinting.h"
#include "platform/MessageTarget.h"

#include <QString>

#include <atomic>
#include <functional>

#include <map>
#include <memory>
#include <vector>

class CCaptureSession;

namespace testsupport {

// One message a test window or engine received.
struct ReceivedMessage
{
    platform::MessageId id = 0;
    QString path; // WM_CAPTURE_FINISHED and WM_CAPTURE_FAILED: the saved file named by the atom
};

// An engine that records the messages it receives and can refuse the clipboard.
class RecordingEngine : public CCapEngine
{
public:
    bool PutOnClipboard(const capture::ClipboardPicture& picture) override;
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

    bool m_refuseClipboard = false;
    int m_clipboardPuts = 0;
    std::vector<ReceivedMessage>* m_log = nullptr; // shared with the window, in arrival order
};

// A preview window: only a live handle the session waits on.
class FakePreview : public platform::MessageTarget
{
public:
    platform::LResult handleMessage(platform::MessageId, platform::WParam, platform::LParam) override { return 0; }
};

// Print dialogs that answer as scripted.
class ScriptedPrintPrompts : public capture::PrintPrompts
{
public:
    bool choosePrintFile(const capture::PrintToFileDialog&, QString& path) override;
    bool choosePrinter(capture::PrintInfo&) override { return false; }
    void showError(const QString& text) override { m_errors.push_back(text); }

    QString m_printFile; // empty = cancel the dialog
    std::vector<QString> m_errors;
};

// Stands in for the main window: answers the sessions' sent messages as the main
// window does and records every message in arrival order. UI thread.
class CaptureTestWindow : public platform::MessageTarget, public capture::CaptureOwner
{
public:
    CaptureTestWindow();
    ~CaptureTestWindow() override;

    platform::WindowHandle window() const override { return handle(); }
    capture::CaptureOptions captureOptions() const override { return m_options; }
    std::unique_ptr<Common::CGDib> takePendingImage() override { return std::move(m_pendingImage); }
    bool GetOutputFileName(QString& path, bool automatic, const QString& title) override;
    capture::PrintPrompts* printPrompts() override;
    void destroyPreviewWindow(platform::WindowHandle preview) override;

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;

    // Ids of the recorded messages, in order.
    [[nodiscard]] std::vector<platform::MessageId> ids() const;
    [[nodiscard]] int count(platform::MessageId id) const;

    std::unique_ptr<RecordingEngine> m_engine;
    capture::CaptureOptions m_options;
    std::unique_ptr<Common::CGDib> m_pendingImage;
    capture::PrintPrompts* m_printPrompts = nullptr;
    std::atomic<bool> m_printPromptsAskedOffUiThread = false; // the owner is the UI thread's only
    std::vector<ReceivedMessage> m_log;

    // WM_QUERY_OUTPUT_FILE: the path to answer; empty = the user cancelled.
    QString m_queryAnswer;
    bool m_keepSessionPath = false; // answer with the session's own path
    bool m_resolveQueryAnswer = false; // make the answer unique among existing files
    // WM_CREATE_PREVIEW: whether a preview window is made.
    bool m_makePreview = true;
    bool m_cancelPreview = false; // the preview is cancelled as soon as it exists
    // When set, WM_CREATE_PREVIEW is answered with what this makes instead.
    std::function<platform::WindowHandle(CCaptureSession&)> m_previewMaker;
    std::map<CCaptureSession*, std::unique_ptr<FakePreview>> m_previews;
    int m_destroyedPreviews = 0;
};

} // namespace testsupport
