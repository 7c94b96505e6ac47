#pragma once

#include "platform/MessageTarget.h"

#include <functional>

namespace platform {

// One key going down or up anywhere in the session.
struct KeyEvent
{
    quint32 virtualKey = 0; // 0 for a key no virtual key stands for
    quint32 scanCode = 0;
    bool keyUp = false;
};

using KeyHookProc = std::function<void(const KeyEvent&)>;
using KeyHookId = int;

// Modifier set of a system hot key.
inline constexpr quint32 MOD_ALT = 0x1;
inline constexpr quint32 MOD_CONTROL = 0x2;
inline constexpr quint32 MOD_SHIFT = 0x4;
// A held key gives one press, not one per repeat.
inline constexpr quint32 MOD_NOREPEAT = 0x4000;

// Why a system hot key was refused.
inline constexpr int ERROR_INVALID_PARAMETER = 87;
inline constexpr int ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr int ERROR_HOTKEY_ALREADY_REGISTERED = 1409;
inline constexpr int ERROR_HOTKEY_NOT_REGISTERED = 1419;
inline constexpr int ERROR_NOT_SUPPORTED = 50;

// The program's one view of the session's keyboard. Hooks observe every key without
// taking it from the program that has the focus; system hot keys take their key
// combination for the program alone, where hooks are not available. UI thread only:
// hook procedures run and hot-key messages are posted from its event loop.
class KeySource
{
public:
    virtual ~KeySource() = default;

    // Calls `proc` with every key down and up from now on, in order; a held key repeats
    // its key-down. 0 when keys cannot be observed (no X display, no raw key events).
    [[nodiscard]] virtual KeyHookId setHook(KeyHookProc proc) = 0;
    // The last hook removed stops the observation.
    virtual void removeHook(KeyHookId id) = 0;
    // Whether the key is down as the hooks have seen it; false while no hook is set.
    [[nodiscard]] virtual bool isKeyDown(quint32 virtualKey) const = 0;

    // Posts `message` (wParam `id`, lParam 0) to `window` on every press of the key with
    // exactly the modifiers given (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_NOREPEAT),
    // whatever the state of Caps Lock and Num Lock. 0, or why it was refused:
    // ERROR_HOTKEY_ALREADY_REGISTERED when this or another program holds the combination.
    [[nodiscard]] virtual int registerHotKey(
        WindowHandle window, int id, quint32 modifiers, quint32 virtualKey, MessageId message)
        = 0;
    // False when the window has no hot key with this id.
    virtual bool unregisterHotKey(WindowHandle window, int id) = 0;
};

// The key source of the program: the X11 one, or the stand-in of setKeySource.
[[nodiscard]] KeySource& keySource();

// Puts a stand-in in place of the program's source (tests); nullptr puts the program's
// own back. The caller keeps ownership.
void setKeySource(KeySource* source);

} // namespace platform
