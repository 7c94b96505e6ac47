#pragma once

class QKeyEvent;

namespace Common {

// Virtual-key code of a key event (VK_ numbering: letters and digits as their capital
// ASCII codes, F1 = 0x70, VK_LEFT = 0x25, ...), or 0 for a key without one. Shifted
// punctuation maps to the key that carries it on a US keyboard.
[[nodiscard]] int VirtualKeyFor(const QKeyEvent& event);

// Scan code and extended flag of a key, as the key flags of a key message carry them.
struct KeyScan
{
    int scanCode = 0;
    bool extended = false;
};

// From the native scan code (an X keycode: evdev code + 8) where there is one, else the
// extended flag alone from the key.
[[nodiscard]] KeyScan ScanCodeFor(const QKeyEvent& event);

} // namespace Common
