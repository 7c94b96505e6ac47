#pragma once

#include "mainwnd/TrayMessages.h"
#include "platform/MessageTarget.h"

class CPropsProvider;
class CWorkspaceProps;
class QWidget;

// What the notification popup asks of the main window. The main window implements it
// and registers itself with SetNotificationHost while it exists. UI thread only.
class NotificationHost
{
public:
    virtual ~NotificationHost() = default;

    // The main window: the popup's parent and the window it may cover.
    [[nodiscard]] virtual QWidget* hostWindow() const = 0;
    // Its message target; the popup's double click posts WM_TRAY_NOTIFY to it.
    [[nodiscard]] virtual platform::WindowHandle hostHandle() const = 0;
    [[nodiscard]] virtual bool isAlwaysOnTop() const = 0;
    // The widget slides away to a screen edge and comes back like the tray icon brings it.
    [[nodiscard]] virtual bool hasSlideHide() const = 0;
    [[nodiscard]] virtual bool IsCommandEnabled(int commandId) = 0;
    // Runs a command as if it had been chosen from a menu.
    virtual void RunCommand(int commandId) = 0;
    // Shows the capture widget and brings it to the foreground.
    virtual void ShowWidget() = 0;
};

// The host stays owned by the caller, who clears it (nullptr) before it goes away.
void SetNotificationHost(NotificationHost* host);
[[nodiscard]] NotificationHost* GetNotificationHost();

// The settings the notifications read: "Show Notification Messages" of the capture
// settings, the do-not-show list and the remembered place of the workspace settings.
// Both stay owned by the application; without them every notification is suppressed
// as if the option were off.
void SetNotificationSettings(const CPropsProvider* captureSettings, CWorkspaceProps* workspaceSettings);
[[nodiscard]] const CPropsProvider* NotificationCaptureSettings();
[[nodiscard]] CWorkspaceProps* NotificationWorkspaceSettings();
