#pragma once

#include <QRect>

class CAppBarWnd;
class CPropsProvider;
class CWorkspaceProps;

namespace platform {
class CommandUpdate;
}

// What the capture widget asks of the main window that hosts it. The main window
// implements it and owns the CCaptureWidget. UI thread only.
class CaptureWidgetOwner
{
public:
    virtual ~CaptureWidgetOwner() = default;

    // The main window itself: the tiles' parent and the window that is shown, hidden
    // and placed.
    [[nodiscard]] virtual CAppBarWnd& AppBar() = 0;
    // Queues a command to the main window as a menu command (WM_COMMAND)...
    virtual void PostCommand(int commandId) = 0;
    // ...or as a window command (WM_SYSCOMMAND: SC_CLOSE, SC_MOVE).
    virtual void PostSysCommand(int sysCommand) = 0;
    // The main window's update handler for one of its commands.
    virtual void OnUpdateCommand(platform::CommandUpdate& update) = 0;

    [[nodiscard]] virtual CPropsProvider& CaptureSettings() = 0;
    [[nodiscard]] virtual CWorkspaceProps& WorkspaceSettings() = 0;
    // Whether the desktop shows the program's tray icon.
    [[nodiscard]] virtual bool HasTray() const = 0;

    // Where the app bar floats; the next FloatAppBar puts the window there.
    [[nodiscard]] virtual QRect FloatingRect() const = 0;
    virtual void SetFloatingRect(const QRect& rect) = 0;

    // Writes "Workspace.xml" now.
    virtual void SaveWorkspaceSettings() = 0;
    // Saves both settings files at the next idle update...
    virtual void ScheduleSettingsSave() = 0;
    // ...or at once.
    virtual void SaveSettingsNow() = 0;
    [[nodiscard]] virtual bool IsSaveRunning() const = 0;
};
