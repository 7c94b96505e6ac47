#pragma once

// Command ids of the diagram editor; menus, ribbons and the controller's command map
// share them.
inline constexpr int ID_DRAW_TOOL_POINTER = 12007;
inline constexpr int ID_DRAW_TOOL_ROTATE = 12008;
inline constexpr int ID_DRAW_TOOL_CONTROL_POINTS = 12025;
inline constexpr int ID_DRAW_FORMAT_PAINTER = 12026;
inline constexpr int ID_DRAW_TOOL_PAN = 12027;
inline constexpr int ID_DRAW_TOOL_ZOOM = 12028;
inline constexpr int ID_DRAW_ZOOM_TO_FIT = 12030;
inline constexpr int ID_DRAW_ZOOM_TO_SELECTION = 12031;
inline constexpr int ID_DRAW_FIT_TO_WINDOW = 12032;
inline constexpr int ID_DRAW_PAGE_WIDTH = 12033;
inline constexpr int ID_DRAW_FOCUS_NEXT = 12040;
inline constexpr int ID_DRAW_FOCUS_PREV = 12041;
inline constexpr int ID_DRAW_TOOL_LINE_CONNECTOR = 12021;
inline constexpr int ID_DRAW_TOOL_ORTHO_CONNECTOR = 12022;
inline constexpr int ID_DRAW_TOOL_CURVE_CONNECTOR = 12023;
inline constexpr int ID_DRAW_INSERT_LABEL = 12024;

// What a menu or ribbon shows of a command.
struct CommandUiState
{
    bool enabled = false;
    bool checked = false;
};
