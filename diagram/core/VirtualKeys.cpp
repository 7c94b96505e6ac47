#include "diagram/core/VirtualKeys.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace Common {

namespace {

struct KeyPair
{
    int qtKey;
    int virtualKey;
};

constexpr KeyPair kSpecialKeys[] = {
    { Qt::Key_Backspace, 0x08 },
    { Qt::Key_Tab, 0x09 },
    { Qt::Key_Backtab, 0x09 },
    { Qt::Key_Clear, 0x0C },
    { Qt::Key_Return, 0x0D },
    { Qt::Key_Enter, 0x0D },
    { Qt::Key_Shift, 0x10 },
    { Qt::Key_Control, 0x11 },
    { Qt::Key_Alt, 0x12 },
    { Qt::Key_Pause, 0x13 },
    { Qt::Key_CapsLock, 0x14 },
    { Qt::Key_Escape, 0x1B },
    { Qt::Key_Space, 0x20 },
    { Qt::Key_PageUp, 0x21 },
    { Qt::Key_PageDown, 0x22 },
    { Qt::Key_End, 0x23 },
    { Qt::Key_Home, 0x24 },
    { Qt::Key_Left, 0x25 },
    { Qt::Key_Up, 0x26 },
    { Qt::Key_Right, 0x27 },
    { Qt::Key_Down, 0x28 },
    { Qt::Key_Print, 0x2C },
    { Qt::Key_Insert, 0x2D },
    { Qt::Key_Delete, 0x2E },
    { Qt::Key_Meta, 0x5B },
    { Qt::Key_Super_L, 0x5B },
    { Qt::Key_Super_R, 0x5C },
    { Qt::Key_Menu, 0x5D },
    { Qt::Key_NumLock, 0x90 },
    { Qt::Key_ScrollLock, 0x91 },
    // US layout: shifted digits and punctuation share the key of their unshifted sign.
    { Qt::Key_ParenRight, '0' },
    { Qt::Key_Exclam, '1' },
    { Qt::Key_At, '2' },
    { Qt::Key_NumberSign, '3' },
    { Qt::Key_Dollar, '4' },
    { Qt::Key_Percent, '5' },
    { Qt::Key_AsciiCircum, '6' },
    { Qt::Key_Ampersand, '7' },
    { Qt::Key_Asterisk, '8' },
    { Qt::Key_ParenLeft, '9' },
    { Qt::Key_Semicolon, 0xBA },
    { Qt::Key_Colon, 0xBA },
    { Qt::Key_Equal, 0xBB },
    { Qt::Key_Plus, 0xBB },
    { Qt::Key_Comma, 0xBC },
    { Qt::Key_Less, 0xBC },
    { Qt::Key_Minus, 0xBD },
    { Qt::Key_Underscore, 0xBD },
    { Qt::Key_Period, 0xBE },
    { Qt::Key_Greater, 0xBE },
    { Qt::Key_Slash, 0xBF },
    { Qt::Key_Question, 0xBF },
    { Qt::Key_QuoteLeft, 0xC0 },
    { Qt::Key_AsciiTilde, 0xC0 },
    { Qt::Key_BracketLeft, 0xDB },
    { Qt::Key_BraceLeft, 0xDB },
    { Qt::Key_Backslash, 0xDC },
    { Qt::Key_Bar, 0xDC },
    { Qt::Key_BracketRight, 0xDD },
    { Qt::Key_BraceRight, 0xDD },
    { Qt::Key_Apostrophe, 0xDE },
    { Qt::Key_QuoteDbl, 0xDE },
};

// Keys of the numeric keypad with a code of their own.
constexpr KeyPair kKeypadKeys[] = {
    { Qt::Key_Asterisk, 0x6A },
    { Qt::Key_Plus, 0x6B },
    { Qt::Key_Minus, 0x6D },
    { Qt::Key_Period, 0x6E },
    { Qt::Key_Comma, 0x6E },
    { Qt::Key_Slash, 0x6F },
};

template <std::size_t N> int lookUp(const KeyPair (&table)[N], int qtKey)
{
    const auto* it
        = std::find_if(std::begin(table), std::end(table), [qtKey](const KeyPair& p) { return p.qtKey == qtKey; });
    return it == std::end(table) ? 0 : it->virtualKey;
}

struct ExtendedScan
{
    int evdevCode;
    int scanCode;
};

// Keys whose evdev code differs from their scan code: they all carry the extended flag.
constexpr ExtendedScan kExtendedScans[] = {
    { 96, 0x1C }, // keypad Enter
    { 97, 0x1D }, // right Ctrl
    { 98, 0x35 }, // keypad slash
    { 99, 0x37 }, // Print Screen
    { 100, 0x38 }, // right Alt
    { 102, 0x47 }, // Home
    { 103, 0x48 }, // Up
    { 104, 0x49 }, // Page Up
    { 105, 0x4B }, // Left
    { 106, 0x4D }, // Right
    { 107, 0x4F }, // End
    { 108, 0x50 }, // Down
    { 109, 0x51 }, // Page Down
    { 110, 0x52 }, // Insert
    { 111, 0x53 }, // Delete
    { 125, 0x5B }, // left Super
    { 126, 0x5C }, // right Super
    { 127, 0x5D }, // Menu
};

// Below this evdev code, the code is the scan code (the first set's single-byte codes).
constexpr int kFirstNonScanEvdevCode = 89;
constexpr int kEvdevOffset = 8;

bool isExtendedKey(int qtKey, bool keypad)
{
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return !keypad;
    case Qt::Key_Enter:
    case Qt::Key_Slash:
        return keypad;
    case Qt::Key_Menu:
    case Qt::Key_Print:
        return true;
    default:
        return false;
    }
}

} // namespace

int VirtualKeyFor(const QKeyEvent& event)
{
    const int key = event.key();
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 0x60 + (key - Qt::Key_0);
        if (const int vk = lookUp(kKeypadKeys, key))
            return vk;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // the same codes as capital ASCII
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    return lookUp(kSpecialKeys, key);
}

KeyScan ScanCodeFor(const QKeyEvent& event)
{
    const int evdev = int(event.nativeScanCode()) - kEvdevOffset;
    if (evdev > 0 && evdev < kFirstNonScanEvdevCode)
        return { evdev, false };
    const auto* it = std::find_if(std::begin(kExtendedScans), std::end(kExtendedScans),
        [evdev](const ExtendedScan& e) { return e.evdevCode == evdev; });
    if (it != std::end(kExtendedScans))
        return { it->scanCode, true };
    return { 0, isExtendedKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier)) };
}

} // namespace Common
