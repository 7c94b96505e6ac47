#pragma once

// Window commands of the widget's own menu and caption, with the values the app bar's
// callers know them by.
// The message that carries a window command (wParam) to the main window.
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;

inline constexpr int SC_MOVE = 0xF010;
inline constexpr int SC_MINIMIZE = 0xF020;
inline constexpr int SC_CLOSE = 0xF060;
