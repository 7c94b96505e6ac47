#pragma once

#include "platform/Message.h"

// The mouse messages that reach the main window as WM_TRAY_NOTIFY's lParam: from the
// tray icon, and a left button down from a double click on the notification popup.
inline constexpr platform::LParam WM_LBUTTONDOWN = 0x0201;
inline constexpr platform::LParam WM_LBUTTONDBLCLK = 0x0203;
inline constexpr platform::LParam WM_RBUTTONUP = 0x0205;
