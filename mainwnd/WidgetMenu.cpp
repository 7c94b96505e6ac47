#include "mainwnd/WidgetMenu.h"

#include "app/CommandIds.h"
#include "mainwnd/CAppCaptionBtn.h"
#include "mainwnd/SysCommands.h"

#include <array>

std::span<const WidgetMenuRow> WidgetMenuRows()
{
    static constexpr std::array<WidgetMenuRow, 6> kRows = {{
        {"&Auto-Hide", ID_WIDGET_AUTOHIDE, false},
        {"&Remove from Taskbar", ID_WIDGET_NO_TASKBAR, false},
        {"", 0, false},
        {"&Move", SC_MOVE, true},
        {"", 0, false},
        {"&Close", SC_CLOSE, true},
    }};
    return kRows;
}

WidgetCaptionButton WidgetCloseButton()
{
    return {HTCLOSE_BUTTON, QStringLiteral("Close")};
}

WidgetCaptionButton WidgetAutoHideButton(bool autoHideOn)
{
    if (autoHideOn)
        return {HTAUTOHIDE_OFF_BUTTON, QStringLiteral("Auto Hide Off")};
    return {HTAUTOHIDE_ON_BUTTON, QStringLiteral("Auto Hide On")};
}
