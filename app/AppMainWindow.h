#pragma once

#include "platform/MessageTarget.h"

#include <QRect>
#include <QString>
#include <QStringList>

// What the application object asks of its main window while the program starts. The
// main window implements it; the application object owns the main window through
// this interface from its creation to the end of the run. UI thread only.
class AppMainWindow
{
public:
    virtual ~AppMainWindow() = default;

    // The main window's message target: WM_PROCESS_COMMAND_LINE goes there.
    [[nodiscard]] virtual platform::WindowHandle handle() const = 0;

    // Creates the widget window with its first rectangle; false when it cannot be made.
    virtual bool CreateAppBar(const QRect& rect) = 0;
    // Places the widget where the settings say, and takes its always-on-top flag from them.
    virtual void RestorePlacement() = 0;
    // Hides the window without activating, moving or sizing it.
    virtual void HideWindow() = 0;
    // Repaints the window at once.
    virtual void UpdateWindow() = 0;
    // Applies the always-on-top flag RestorePlacement set.
    virtual void ApplyAlwaysOnTop() = 0;
    // Registers the hot keys and tells the user of any that another program holds.
    virtual void ReportHotKeyConflicts() = 0;
    virtual void ShowNotification(const QString& text) = 0;
    // The widget is to be shown at start: the settings say so, or nothing else could
    // bring it back (no tray icon). Valid after RestorePlacement.
    [[nodiscard]] virtual bool ShowsWidgetAtStart() const = 0;
    // Shows the widget; without `noActivate` it is also brought to the foreground.
    virtual void ShowWidget(bool noActivate) = 0;
    // True while the main window is writing its own state into the settings.
    [[nodiscard]] virtual bool IsSavingState() const = 0;
    // Saves the settings at the next idle moment.
    virtual void SetPendingSave() = 0;
    // Redraws everything in the colours of a new theme.
    virtual void RefreshAppearance() = 0;
    // False once the window is ending: a command line would no longer be acted on.
    [[nodiscard]] virtual bool TakesCommandLines() const = 0;
    // Queues WM_PROCESS_COMMAND_LINE with the words (none: the switches already parsed);
    // `outcomeTo` is the later start that waits to learn how its capture ended, or 0.
    virtual bool QueueCommandLine(const QStringList& words, quint64 outcomeTo) = 0;
};
