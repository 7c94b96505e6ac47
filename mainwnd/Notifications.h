#pragma once

#include "uikit/MessageBoxes.h"

#include <QString>

// Short messages about what the program did, shown in the notification popup instead
// of a message box. UI thread only.

// Shows `text` in a notification popup of `kind` (1 information, 2 warning, 3 error,
// 4 question), replacing the one on screen. Nothing is shown, and true returned, under
// "quiet", for an empty text, while "Show Notification Messages" is off, or when the
// user asked never to see `key` again. False only when no popup could be made.
bool ShowNotificationText(const QString& key, const QString& text, int kind);

// Formats the message like printf and shows it with the format as its key.
template <typename... Args> bool ShowNotification(const QString& format, const Args&... args)
{
    return ShowNotificationText(format, messagebox_detail::formatMessage(format, args...), 1);
}

// Hides and closes the popup on screen, if any.
void CloseNotification();

// Closes the popup on screen, if any, before the screen is grabbed: true while the X
// server still shows it or a popup closed so before. The X server takes the popup away
// at once, but a window manager takes the frame around it away in its own time.
[[nodiscard]] bool CloseNotificationForGrab();
