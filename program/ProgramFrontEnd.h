#pragma once

#include "app/AppFrontEnd.h"

// The program's layers above the application core, as the application object asks for
// them: the UI kit's message boxes, splash and theme, the option classes of the capture
// and main-window libraries, and the program's main window. Warnings and errors also go
// to standard error, so a script sees why a start failed. UI thread only.
class ProgramFrontEnd : public AppFrontEnd
{
public:
    ProgramFrontEnd() = default;
    ~ProgramFrontEnd() override;
    ProgramFrontEnd(const ProgramFrontEnd&) = delete;
    ProgramFrontEnd& operator=(const ProgramFrontEnd&) = delete;

    void ShowWarning(const QString& text) override;
    void ShowCommandLineError(const QString& text) override;
    void ShowError(const QString& text) override;
    void ShowOutOfMemory() override;
    void SetQuietMode(bool quiet) override;
    void ShowSplash() override;
    void CloseSplash() override;
    ThemeColors InstallTheme(int scheme, int accent) override;
    [[nodiscard]] CapSettingsFactories CaptureSettingsFactories() override;
    std::unique_ptr<AppMainWindow> CreateMainWindow(CZelApp& app) override;
    void ReleaseSharedHooks() override;
};
