#pragma once

// Command ids of the main window that reach it as menu commands, thumbnail buttons,
// jump-list tasks, hot keys and command lines alike, and that the detail windows hand
// to it.
inline constexpr int ID_WIDGET_AUTOHIDE = 25002;
inline constexpr int ID_WIDGET_NO_TASKBAR = 25004;
// First id of the range that shares one update handler; no command of its own.
inline constexpr int ID_MAIN_FIRST = 25005;
inline constexpr int ID_CAPTURE_FULLSCREEN = 25007;
inline constexpr int ID_CAPTURE_RECT = 25008;
inline constexpr int ID_CAPTURE_WINDOW = 25009;
inline constexpr int ID_SHOW_OPTIONS = 25019;
inline constexpr int ID_SHOW_WIDGET = 25020;
inline constexpr int ID_SHOW_HISTORY = 25021;
inline constexpr int ID_SHOW_INFO = 25022;
inline constexpr int ID_HELP_CONTENTS = 25023;
inline constexpr int ID_SHOW_ABOUT = 25025;
inline constexpr int ID_CHECK_UPDATES = 25026;
inline constexpr int ID_CONTACT_US = 25027;
inline constexpr int ID_LICENSE_TEXT = 25028;
inline constexpr int ID_SYSTEM_INFO = 25029;
inline constexpr int ID_EXIT_APP = 25030;
// Last id of the shared update range; no command of its own.
inline constexpr int ID_MAIN_LAST = 25035;

// The message that carries a command id (low word of wParam) to the main window.
inline constexpr unsigned WM_COMMAND = 0x0111;
