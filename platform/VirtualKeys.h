#pragma once

#include <QString>

namespace platform {

// Key codes of the settings files and of the keyboard hook: a key is named by its
// virtual-key code, whatever the keyboard layout.
inline constexpr quint32 VK_BACK = 0x08;
inline constexpr quint32 VK_TAB = 0x09;
inline constexpr quint32 VK_RETURN = 0x0D;
inline constexpr quint32 VK_SHIFT = 0x10;
inline constexpr quint32 VK_CONTROL = 0x11;
inline constexpr quint32 VK_MENU = 0x12;
inline constexpr quint32 VK_PAUSE = 0x13;
inline constexpr quint32 VK_CAPITAL = 0x14;
inline constexpr quint32 VK_ESCAPE = 0x1B;
inline constexpr quint32 VK_SPACE = 0x20;
inline constexpr quint32 VK_PRIOR = 0x21;
inline constexpr quint32 VK_NEXT = 0x22;
inline constexpr quint32 VK_END = 0x23;
inline constexpr quint32 VK_HOME = 0x24;
inline constexpr quint32 VK_LEFT = 0x25;
inline constexpr quint32 VK_UP = 0x26;
inline constexpr quint32 VK_RIGHT = 0x27;
inline constexpr quint32 VK_DOWN = 0x28;
inline constexpr quint32 VK_SNAPSHOT = 0x2C;
inline constexpr quint32 VK_INSERT = 0x2D;
inline constexpr quint32 VK_DELETE = 0x2E;
inline constexpr quint32 VK_HELP = 0x2F;
inline constexpr quint32 VK_LWIN = 0x5B;
inline constexpr quint32 VK_RWIN = 0x5C;
inline constexpr quint32 VK_APPS = 0x5D;
inline constexpr quint32 VK_NUMPAD0 = 0x60;
inline constexpr quint32 VK_F1 = 0x70;
inline constexpr quint32 VK_F12 = 0x7B;
inline constexpr quint32 VK_F24 = 0x87;
inline constexpr quint32 VK_NUMLOCK = 0x90;
inline constexpr quint32 VK_SCROLL = 0x91;
inline constexpr quint32 VK_LSHIFT = 0xA0;
inline constexpr quint32 VK_RSHIFT = 0xA1;
inline constexpr quint32 VK_LCONTROL = 0xA2;
inline constexpr quint32 VK_RCONTROL = 0xA3;
inline constexpr quint32 VK_LMENU = 0xA4;
inline constexpr quint32 VK_RMENU = 0xA5;

// The key's name as printed on a US keyboard ("Esc", "Page Up", "Num 5", "F7", "A"),
// empty for a code no key has. Any thread.
[[nodiscard]] QString virtualKeyName(quint32 virtualKey);

// The virtual-key code of an X keysym, 0 for a keysym no virtual key stands for. The
// side-specific codes (VK_LSHIFT ...) stand for the modifier keys. Any thread.
[[nodiscard]] quint32 virtualKeyFromKeysym(quint32 keysym);

// The keysym that produces the virtual key, 0 when none does. Any thread.
[[nodiscard]] quint32 keysymFromVirtualKey(quint32 virtualKey);

// The virtual-key code of a key event of Qt, as a window's key message carries it:
// from the event's X keysym when it has one, else from its Qt key; the modifier keys
// give VK_SHIFT, VK_CONTROL and VK_MENU. 0 for a key no virtual key stands for.
[[nodiscard]] quint32 virtualKeyFromKeyEvent(int qtKey, quint32 nativeKeysym);

} // namespace platform
