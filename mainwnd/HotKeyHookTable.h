#pragma once

#include "mainwnd/CHotKeyParams.h"
#include "platform/KeySource.h"

#include <vector>

// The hot keys served by the program's own key hook, in registration order, with the
// hook: set by the first registration, removed with the last entry. A key press with
// exactly an entry's modifiers posts WM_HOTKEY to its window, once per press: repeats
// post nothing until some key goes up. The key always reaches the focused program.
// UI thread only.
class HotKeyHookTable
{
public:
    static HotKeyHookTable& instance();

    // True when the hook is set, now or before.
    bool installHook();
    [[nodiscard]] bool hasHook() const { return m_hook != 0; }

    // Appends the entry in place of the first one with its window and id.
    void addEntry(const CHotKeyParams& entry);
    // Drops the first entry with the window and id, and the hook when none is left.
    void removeEntry(platform::WindowHandle window, int id);

    [[nodiscard]] const std::vector<CHotKeyParams>& entries() const { return m_entries; }

private:
    HotKeyHookTable() = default;
    ~HotKeyHookTable();

    void HotKeyHookProc(const platform::KeyEvent& key);

    std::vector<CHotKeyParams> m_entries;
    platform::KeyHookId m_hook = 0;
    bool m_fired = false;
};
