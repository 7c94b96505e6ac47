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

    // CountdownHintSource
    void AppendCaptureKeyLines(QString& text, const QString& separator) override;

private:
    QString m_captureCacheFolder;
};
