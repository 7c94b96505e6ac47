#pragma once

// Command ids of the preview frame, its ribbon, status bar, accelerators and menu 467.
inline constexpr int ID_PREVIEW_APPLY = 25085;
inline constexpr int ID_PREVIEW_CANCEL = 25086;
inline constexpr int ID_PREVIEW_FULLSCREEN = 25089;
inline constexpr int ID_PREVIEW_GRID = 25090;
inline constexpr int ID_PREVIEW_RULERS = 25091;
inline constexpr int ID_PREVIEW_SHOW_OPTIONS = 25095;
inline constexpr int ID_PREVIEW_SHOW_HISTORY = 25096;
inline constexpr int ID_PREVIEW_SHOW_INFO = 25097;
inline constexpr int ID_PREVIEW_ZOOM_SLIDER = 25098;
inline constexpr int ID_PREVIEW_FIT_TO_WINDOW = 25099;
inline constexpr int ID_PREVIEW_ZOOM_100 = 25100;
inline constexpr int ID_PREVIEW_ZOOM_IN = 25101;
inline constexpr int ID_PREVIEW_ZOOM_OUT = 25102;
inline constexpr int ID_PREVIEW_ZOOM_PERCENTAGE = 25103;
inline constexpr int ID_PREVIEW_REFRESH = 25104;
inline constexpr int ID_PREVIEW_TOOL_SELECT = 25146;
inline constexpr int ID_PREVIEW_TOOL_PAN = 25147;
inline constexpr int ID_PREVIEW_TOOL_ZOOM = 25148;
inline constexpr int ID_PREVIEW_EDIT_MODE = 26005;
// The zoom menu's items: the first level's id; the menu holds at most 101.
inline constexpr int ID_PREVIEW_ZOOM_LEVEL_FIRST = 31500;
// Status panes.
inline constexpr int ID_PREVIEW_PANE_CURSOR = 32865;
inline constexpr int ID_PREVIEW_PANE_COLOR = 32866;
inline constexpr int ID_PREVIEW_PANE_SIZE = 32868;
