#pragma once

#include "platform/MessageTarget.h"

// One hot key served by the program's key hook.
struct CHotKeyParams
{
    platform::WindowHandle m_window = platform::WindowHandle::Null; // receives WM_HOTKEY
    int m_id = 0; // the hot key's id: its option id
    quint32 m_modifiers = 0; // MOD_ALT, MOD_CONTROL, MOD_SHIFT
    quint32 m_virtualKey = 0;
};
