#pragma once

// Command ids of the main window that reach it as menu commands, thumbnail buttons and
// jump-list tasks alike.
inline constexpr int ID_CAPTURE_FULLSCREEN = 25007;
inline constexpr int ID_CAPTURE_RECT = 25008;
inline constexpr int ID_CAPTURE_WINDOW = 25009;
inline constexpr int ID_SHOW_OPTIONS = 25019;
inline constexpr int ID_SHOW_HISTORY = 25021;
inline constexpr int ID_SHOW_INFO = 25022;
