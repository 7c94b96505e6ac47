#pragma once

#include "app/config/CCapSettingsProps.h"

#include <QColor>
#include <QString>

#include <memory>

class AppMainWindow;
class CZelApp;

// Colours of an installed theme that the diagram rulers take over.
struct ThemeColors
{
    QColor face;
    QColor window;
    QColor text;
};

// What the application object needs from the layers above the application core: the
// message boxes, the splash window, the theme, the option classes of the capture
// settings that live in higher libraries, and the main window. The program implements
// it once and keeps it alive for the application object's whole life. UI thread only.
class AppFrontEnd
{
public:
    virtual ~AppFrontEnd() = default;

    // A warning box with a plain text (never used as a format), without "Don't show
    // this message again".
    virtual void ShowWarning(const QString& text) = 0;
    // A command line's error: its first line says what is wrong, the lines after it
    // list the switches.
    virtual void ShowCommandLineError(const QString& text) { ShowWarning(text); }
    // An error box with a plain text.
    virtual void ShowError(const QString& text) = 0;
    // "An unknown issue has occurred! This could be due to insufficient memory."
    virtual void ShowOutOfMemory() = 0;
    // Quiet mode, set before anything can be shown: no box, dialog or notification
    // appears, and what a box would say goes to standard error.
    virtual void SetQuietMode(bool quiet) = 0;
    virtual void ShowSplash() = 0;
    virtual void CloseSplash() = 0;
    // Installs the light (0) or dark (1) scheme with an accent (0 to 9).
    virtual ThemeColors InstallTheme(int scheme, int accent) = 0;
    [[nodiscard]] virtual CapSettingsFactories CaptureSettingsFactories() = 0;
    // The main window object, hidden; null when it cannot be made.
    virtual std::unique_ptr<AppMainWindow> CreateMainWindow(CZelApp& app) = 0;
    // Removes the program's shared keyboard hooks at exit.
    virtual void ReleaseSharedHooks() = 0;
};
