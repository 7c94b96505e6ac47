#pragma once

#include "mainwnd/CBaseMainWnd.h"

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

    // The output file of a capture: an automatic name in the capture folder (or the
    // cache folder while captures are not saved), or the one the user is asked for.
    bool GetOutputFileName(QString& path, bool automatic, const QString& title) override;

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

private:
    void RunCustomAction(const QString& path);

    QString m_captureCacheFolder;
};
