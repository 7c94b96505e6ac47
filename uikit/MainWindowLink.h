#pragma once

class QWidget;

// What the dialog layer tells the main window. The main window implements it and
// registers itself with SetMainWindowLink while it exists; without one, the dialog
// layer only keeps its own lists. UI thread only.
class MainWindowLink
{
public:
    virtual ~MainWindowLink() = default;

    // The main window's widget: the default parent of dialogs and message boxes.
    [[nodiscard]] virtual QWidget* mainWindow() const = 0;

    // A program dialog was pushed on (true) or popped off (false) g_openDialogs; the
    // list already holds its new count.
    virtual void OnModalStateChanged(bool opened) = 0;

    // One run of the idle update of command states, every 300 ms while a dialog is modal.
    virtual void runIdleUpdate() = 0;

    // The tray menu closed.
    virtual void trayMenuClosed() = 0;
};

// The link stays owned by the caller, who clears it (nullptr) before it goes away.
void SetMainWindowLink(MainWindowLink* link);
[[nodiscard]] MainWindowLink* GetMainWindowLink();
// The main window's widget, or nullptr.
[[nodiscard]] QWidget* MainWindowWidget();
