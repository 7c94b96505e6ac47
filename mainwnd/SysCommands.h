#pragma once

// Window commands of the widget's own menu and caption, with the values the app bar's
// callers know them by.
inline constexpr int SC_MOVE = 0xF010;
inline constexpr int SC_MINIMIZE = 0xF020;
inline constexpr int SC_CLOSE = 0xF060;
