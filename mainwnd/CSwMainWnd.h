#pragma once

#include "mainwnd/CBaseMainWnd.h"
#include "uikit/CBasePreviewWnd.h"

#include <memory>
#include <vector>

class CCaptureSession;

// The program's main window: a widget that slides away to a screen edge, may hide by
// itself and always stays on top, with the product's hot keys and capture engine.
// Created with new by the application; UI thread only.
class CSwMainWnd : public CBaseMainWnd
{
    Q_OBJECT
public:
    static constexpr std::uint32_t kFeatures = Float | AutoHide | ForceTopmost | SlideHide;

    CSwMainWnd(CSettingsProps& captureSettings, CWorkspaceProps& workspaceSettings,
        std::unique_ptr<DetailManagerLink> details = {});
    ~CSwMainWnd() override;

    // The folder of automatic capture names, "CaptureCache" in the application-data folder.
    [[nodiscard]] const QString& CaptureCacheFolder() const { return m_captureCacheFolder; }

    void RegisterHotKeys(QString& conflicts) override;
    void UnregisterHotKeys() override;
    [[nodiscard]] std::unique_ptr<CCapEngine> CreateEngine() override;
    // The caption icon's tooltip is the title.
    [[nodiscard]] QString GetSystemMenuTip() const override { return GetTitle(); }

    // The output file of a capture: an automatic name in the capture folder (or the
    // cache folder while captures are not saved), or the one the user is asked for.
    bool GetOutputFileName(QString& path, bool automatic, const QString& title) override;

    // The preview windows of the capture sessions, in order of creation.
    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override;
    // A shown preview window for the session, or Null when none can be made.
    platform::WindowHandle CreatePreviewWindow(int mode, CCaptureSession* session);
    // Settles the session's output path and format; false (and the session cancelled)
    // when the user gave no name.
    bool OnQueryOutputFile(CCaptureSession* session);
    void OnBringToFront(platform::WindowHandle window);
    // A preview window closed by its user: it is destroyed and forgotten.
    void ClosePreviewWindow(CBasePreviewWnd* preview);
    bool RemovePreviewWindow(CBasePreviewWnd* preview);
    bool CloseAllPreviews(bool force) override;
    void destroyPreviewWindow(platform::WindowHandle preview) override;
    [[nodiscard]] const std::vector<std::unique_ptr<CBasePreviewWnd>>& PreviewWindows() const { return m_previews; }

    // CountdownHintSource
    void AppendCaptureKeyLines(QString& text, const QString& separator) override;

protected:
    void HideWidgetForCapture() override;
    void RestoreWidgetAfterCapture() override;
    void OnCaptureStarted() override;
    void OnCaptureFinished(const QString& path) override;
    void OnCaptureFailed() override;
    void OnCaptureCancelled() override;
    void OnAreaSelectionCancelled() override;
    // The preview frame for one session; null while there is none to make.
    [[nodiscard]] virtual std::unique_ptr<CBasePreviewWnd> NewPreviewWindow(CCaptureSession& session);

private:
    void NotifyCaptureEnd(const QString& text);
    void RunCustomAction(const QString& path);
    [[nodiscard]] CBasePreviewWnd* FindPreview(platform::WindowHandle window) const;

    QString m_captureCacheFolder;
    std::vector<std::unique_ptr<CBasePreviewWnd>> m_previews;
};
