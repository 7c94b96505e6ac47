#include "mainwnd/WidgetIcons.h"

#include "app/DrawingHelpers.h"
#include "uikit/CommandImages.h"

WidgetIconRow WidgetIconRowFor(int smallIcon)
{
    if (smallIcon < 20)
        return {16, 322, 303, 297, 300, 238};
    if (smallIcon < 24)
        return {20, 323, 304, 298, 301, 239};
    return {24, 324, 305, 299, 302, 240};
}

void RegisterWidgetCommandImages(const WidgetIconRow& row)
{
    RegisterCommandImages(LoadPngResource(row.overlayPng), kOverlayMenuCommands);
    RegisterCommandImages(LoadPngResource(row.menuPng), kWidgetMenuCommands);
}
