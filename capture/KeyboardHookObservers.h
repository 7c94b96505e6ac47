#pragma once

#include "platform/Message.h"
#include "platform/MessageTarget.h"

namespace capture {

// One window that receives every key event of the session as WM_KEYBOARD_HOOK_EVENT:
// wParam the virtual-key code, lParam the scan code's low 16 bits in the high word and
// the event's flags in the low word (0x80: the key went up).
class CHookObserver
{
public:
    CHookObserver(platform::WindowHandle window, platform::MessageId message);
    virtual ~CHookObserver();
    CHookObserver(const CHookObserver&) = default;
    CHookObserver& operator=(const CHookObserver&) = default;

    [[nodiscard]] platform::WindowHandle Window() const { return m_window; }
    [[nodiscard]] platform::MessageId Message() const { return m_message; }

private:
    platform::WindowHandle m_window;
    platform::MessageId m_message;
};

// The flag of a key-up in the low word of the event's lParam.
inline constexpr platform::LParam kHookFlagKeyUp = 0x80;

// The observer list, in registration order; the key hook that serves it is set by the
// protocol below. UI thread only.
// Appends a copy of the record; returns its index.
int AddHookObserver(const CHookObserver& record);
// Drops the record at the index; later records move up.
void RemoveHookObserver(int index);
[[nodiscard]] int HookObserverCount();

// On a window's creation: sets the key hook with the first observer, then registers
// the window. False, with nothing registered, when no hook can be set.
bool RegisterHookObserver(platform::WindowHandle window);
// On its destruction: drops the first record of the window, and the hook with the last.
void UnregisterHookObserver(platform::WindowHandle window);
// At shut-down: empties the list and removes the hook.
void ReleaseSharedHooks();

} // namespace capture
