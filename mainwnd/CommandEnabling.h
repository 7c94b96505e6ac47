#pragma once

class QWidget;

namespace platform {
class CommandUpdate;
}

// Whether the main window's commands may run now. Every command is refused while the
// area overlay, the countdown or a program dialog is up. UI thread only.

// Whether the capture countdown runs. The countdown window answers by default; tests
// put a stand-in in its place, null restores the default.
using CountdownQuery = bool (*)();
void SetCountdownQuery(CountdownQuery query);
[[nodiscard]] bool IsCountdownActive();

// The update handler of the whole command range: enabled, never checked.
void OnUpdateMainCommands(platform::CommandUpdate& update);

// Runs the update handler for the id without a menu; false at once while the newest
// open program dialog still has its window.
[[nodiscard]] bool IsCommandEnabled(int command);

// How a refused hot key or tray click draws the user's eye to the open dialog.
class ModalDialogAlert
{
public:
    virtual ~ModalDialogAlert() = default;
    virtual void beep() = 0;
    virtual void flash(QWidget* dialog, int count, int intervalMs) = 0;
    virtual void focus(QWidget* dialog) = 0;
};

// The alert used by IsModalDialogActive; null restores the default, which beeps, asks
// the window manager for attention and gives the dialog the focus.
void SetModalDialogAlert(ModalDialogAlert* alert);

inline constexpr int kModalFlashCount = 5;
inline constexpr int kModalFlashInterval = 100; // ms

// True while the newest open program dialog has its window; with `flash`, that dialog
// is flashed five times with a warning beep and takes the focus.
bool IsModalDialogActive(bool flash);
