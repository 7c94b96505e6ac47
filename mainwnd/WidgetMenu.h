#pragma once

#include <QString>

#include <span>

// The rows of the capture widget's context menu and the buttons of its caption.

// One row: a text with a menu command or a window command, or a separator (id 0).
struct WidgetMenuRow
{
    const char* text;
    int id;
    bool sysCommand;
};

// "&Auto-Hide", "&Remove from Taskbar", separator, "&Move", separator, "&Close".
[[nodiscard]] std::span<const WidgetMenuRow> WidgetMenuRows();

// The caption's buttons with their tooltips: Close (19), then "Auto Hide Off" (150)
// while auto-hide is on, else "Auto Hide On" (149).
struct WidgetCaptionButton
{
    int id;
    QString toolTip;
};
[[nodiscard]] WidgetCaptionButton WidgetCloseButton();
[[nodiscard]] WidgetCaptionButton WidgetAutoHideButton(bool autoHideOn);
