#include "platform/VirtualKeys.h"

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysym.h>

namespace platform {
namespace {

struct KeyRow
{
    quint32 virtualKey;
    quint32 keysym;
    const char* name;
};

// A keysym that stands for two virtual keys maps to the first row; a virtual key with
// several keysyms is produced by its first one. So the side-specific modifier rows
// come before the generic ones, and the keypad's own keysyms after the main keys'.
constexpr KeyRow kRows[] = {
    { 0x08, XK_BackSpace, "Backspace" },
    { 0x09, XK_Tab, "Tab" },
    { 0x09, XK_ISO_Left_Tab, "Tab" },
    { 0x0C, XK_Clear, "Num 5" },
    { 0x0D, XK_Return, "Enter" },
    { 0xA0, XK_Shift_L, "Shift" },
    { 0xA1, XK_Shift_R, "Right Shift" },
    { 0xA2, XK_Control_L, "Ctrl" },
    { 0xA3, XK_Control_R, "Right Ctrl" },
    { 0xA4, XK_Alt_L, "Alt" },
    { 0xA4, XK_Meta_L, "Alt" },
    { 0xA5, XK_Alt_R, "Right Alt" },
    { 0xA5, XK_ISO_Level3_Shift, "Right Alt" },
    { 0x10, XK_Shift_L, "Shift" },
    { 0x11, XK_Control_L, "Ctrl" },
    { 0x12, XK_Alt_L, "Alt" },
    { 0x13, XK_Pause, "Pause" },
    { 0x13, XK_Break, "Pause" },
    { 0x14, XK_Caps_Lock, "Caps Lock" },
    { 0x1B, XK_Escape, "Esc" },
    { 0x20, XK_space, "Space" },
    { 0x21, XK_Prior, "Page Up" },
    { 0x22, XK_Next, "Page Down" },
    { 0x23, XK_End, "End" },
    { 0x24, XK_Home, "Home" },
    { 0x25, XK_Left, "Left" },
    { 0x26, XK_Up, "Up" },
    { 0x27, XK_Right, "Right" },
    { 0x28, XK_Down, "Down" },
    { 0x29, XK_Select, "Select" },
    { 0x2C, XK_Print, "Prt Scr" },
    { 0x2C, XK_Sys_Req, "Prt Scr" },
    { 0x2D, XK_Insert, "Insert" },
    { 0x2E, XK_Delete, "Delete" },
    { 0x2F, XK_Help, "Help" },
    { 0x5B, XK_Super_L, "Left Windows" },
    { 0x5C, XK_Super_R, "Right Windows" },
    { 0x5D, XK_Menu, "Application" },
    { 0x60, XK_KP_0, "Num 0" },
    { 0x61, XK_KP_1, "Num 1" },
    { 0x62, XK_KP_2, "Num 2" },
    { 0x63, XK_KP_3, "Num 3" },
    { 0x64, XK_KP_4, "Num 4" },
    { 0x65, XK_KP_5, "Num 5" },
    { 0x66, XK_KP_6, "Num 6" },
    { 0x67, XK_KP_7, "Num 7" },
    { 0x68, XK_KP_8, "Num 8" },
    { 0x69, XK_KP_9, "Num 9" },
    { 0x6A, XK_KP_Multiply, "Num *" },
    { 0x6B, XK_KP_Add, "Num +" },
    { 0x6C, XK_KP_Separator, "Num ," },
    { 0x6D, XK_KP_Subtract, "Num -" },
    { 0x6E, XK_KP_Decimal, "Num Del" },
    { 0x6F, XK_KP_Divide, "Num /" },
    { 0x0D, XK_KP_Enter, "Enter" },
    { 0x0C, XK_KP_Begin, "Num 5" },
    { 0x2D, XK_KP_Insert, "Insert" },
    { 0x2E, XK_KP_Delete, "Delete" },
    { 0x23, XK_KP_End, "End" },
    { 0x28, XK_KP_Down, "Down" },
    { 0x22, XK_KP_Next, "Page Down" },
    { 0x25, XK_KP_Left, "Left" },
    { 0x27, XK_KP_Right, "Right" },
    { 0x24, XK_KP_Home, "Home" },
    { 0x26, XK_KP_Up, "Up" },
    { 0x21, XK_KP_Prior, "Page Up" },
    { 0x90, XK_Num_Lock, "Num Lock" },
    { 0x91, XK_Scroll_Lock, "Scroll Lock" },
    { 0xBA, XK_semicolon, ";" },
    { 0xBB, XK_equal, "=" },
    { 0xBC, XK_comma, "," },
    { 0xBD, XK_minus, "-" },
    { 0xBE, XK_period, "." },
    { 0xBF, XK_slash, "/" },
    { 0xC0, XK_grave, "`" },
    { 0xDB, XK_bracketleft, "[" },
    { 0xDC, XK_backslash, "\\" },
    { 0xDD, XK_bracketright, "]" },
    { 0xDE, XK_apostrophe, "'" },
    { 0xE2, XK_less, "\\" },
};

// Digits, letters and function keys follow their keysyms in runs.
struct KeyRun
{
    quint32 firstKey;
    quint32 lastKey;
    quint32 firstKeysym;
    const char* prefix;
};

constexpr KeyRun kRuns[] = {
    { 0x30, 0x39, XK_0, "" },
    { 0x41, 0x5A, XK_a, "" },
    { 0x41, 0x5A, XK_A, "" },
    { 0x70, 0x87, XK_F1, "F" },
};

QString runName(const KeyRun& run, quint32 virtualKey)
{
    if (*run.prefix)
        return QString::fromLatin1(run.prefix) + QString::number(virtualKey - run.firstKey + 1);
    return QString(QChar(char16_t(virtualKey)));
}

} // namespace

QString virtualKeyName(quint32 virtualKey)
{
    for (const KeyRow& row : kRows)
        if (row.virtualKey == virtualKey)
            return QString::fromLatin1(row.name);
    for (const KeyRun& run : kRuns)
        if (virtualKey >= run.firstKey && virtualKey <= run.lastKey)
            return runName(run, virtualKey);
    return {};
}

quint32 virtualKeyFromKeysym(quint32 keysym)
{
    if (keysym == 0)
        return 0;
    for (const KeyRow& row : kRows)
        if (row.keysym == keysym)
            return row.virtualKey;
    for (const KeyRun& run : kRuns)
        if (keysym >= run.firstKeysym && keysym <= run.firstKeysym + (run.lastKey - run.firstKey))
            return run.firstKey + (keysym - run.firstKeysym);
    return 0;
}

quint32 keysymFromVirtualKey(quint32 virtualKey)
{
    for (const KeyRow& row : kRows)
        if (row.virtualKey == virtualKey)
            return row.keysym;
    for (const KeyRun& run : kRuns)
        if (virtualKey >= run.firstKey && virtualKey <= run.lastKey)
            return run.firstKeysym + (virtualKey - run.firstKey);
    return 0;
}

} // namespace platform
