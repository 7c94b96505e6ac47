#pragma once

#include "app/CommandIds.h"

#include <array>

// The pictures of the capture widget's tiles and of the commands in the kit's menus,
// one set per small-icon size. UI thread only.

// The tiles in widget order, each with the cell of the tiles strip that has its
// picture; the last one sits in the centre.
inline constexpr std::array<int, 6> kWidgetTileCommands = {
    ID_CAPTURE_RECT, ID_SHOW_OPTIONS, ID_SHOW_INFO, ID_SHOW_HISTORY, ID_CAPTURE_WINDOW, ID_CAPTURE_FULLSCREEN};

// The commands of the menu strips, one cell each, in this order.
inline constexpr std::array<int, 9> kWidgetMenuCommands = {ID_SHOW_WIDGET, ID_CAPTURE_FULLSCREEN,
    ID_CAPTURE_WINDOW, ID_CAPTURE_RECT, ID_SHOW_HISTORY, ID_SHOW_OPTIONS, ID_SHOW_INFO, ID_HELP_CONTENTS,
    ID_EXIT_APP};

// The selection overlay's Apply, Reset and Cancel, one cell each of the overlay strips.
inline constexpr std::array<int, 3> kOverlayMenuCommands = {32863, 32861, 32862};

// One row of the icon-size table: the picture side and the resources of that size.
struct WidgetIconRow
{
    int iconSize;
    int tilesStrip;     // PNG of the tiles
    int menuToolbar;    // tool-bar resource listing kWidgetMenuCommands
    int menuPng;
    int overlayToolbar; // tool-bar resource listing kOverlayMenuCommands
    int overlayPng;
};

// The row for the system's small-icon size: below 20 the 16-pixel row, 20 to 23 the
// 20-pixel row, else the 24-pixel row.
[[nodiscard]] WidgetIconRow WidgetIconRowFor(int smallIcon);

// Gives the commands of both menu strips of the row their pictures in the kit's
// command-image collection (the overlay's first, then the main commands).
void RegisterWidgetCommandImages(const WidgetIconRow& row);
