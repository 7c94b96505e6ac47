#include "mainwnd/HotKeyHookTable.h"

#include "app/RegisteredMessages.h"
#include "platform/VirtualKeys.h"

#include <algorithm>

namespace {

// The system modifier set of the keys that are down; the Windows keys do not count.
quint32 currentModifiers()
{
    const platform::KeySource& keys = platform::keySource();
    quint32 modifiers = 0;
    if (keys.isKeyDown(platform::VK_LSHIFT) || keys.isKeyDown(platform::VK_RSHIFT))
        modifiers |= platform::MOD_SHIFT;
    if (keys.isKeyDown(platform::VK_LCONTROL) || keys.isKeyDown(platform::VK_RCONTROL))
        modifiers |= platform::MOD_CONTROL;
    if (keys.isKeyDown(platform::VK_LMENU) || keys.isKeyDown(platform::VK_RMENU))
        modifiers |= platform::MOD_ALT;
    return modifiers;
}

} // namespace

HotKeyHookTable& HotKeyHookTable::instance()
{
    static HotKeyHookTable table;
    return table;
}

HotKeyHookTable::~HotKeyHookTable()
{
    if (m_hook != 0)
        platform::keySource().removeHook(m_hook);
}

bool HotKeyHookTable::installHook()
{
    if (m_hook != 0)
        return true;
    // A press seen by an earlier hook may have been released while there was none.
    m_fired = false;
    m_hook = platform::keySource().setHook([this](const platform::KeyEvent& key) { HotKeyHookProc(key); });
    return m_hook != 0;
}

void HotKeyHookTable::addEntry(const CHotKeyParams& entry)
{
    // Replacing an entry keeps the hook, even when it was the only one.
    const auto same = std::find_if(m_entries.begin(), m_entries.end(),
        [&](const CHotKeyParams& e) { return e.m_window == entry.m_window && e.m_id == entry.m_id; });
    if (same != m_entries.end())
        m_entries.erase(same);
    m_entries.push_back(entry);
}

void HotKeyHookTable::removeEntry(platform::WindowHandle window, int id)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
        [&](const CHotKeyParams& e) { return e.m_window == window && e.m_id == id; });
    if (entry != m_entries.end())
        m_entries.erase(entry);
    if (m_entries.empty() && m_hook != 0) {
        platform::keySource().removeHook(m_hook);
        m_hook = 0;
    }
}

void HotKeyHookTable::HotKeyHookProc(const platform::KeyEvent& key)
{
    if (key.keyUp) {
        m_fired = false;
        return;
    }
    // A key without a virtual-key code matches no entry, not even one without a key.
    if (key.virtualKey == 0)
        return;
    const std::vector<CHotKeyParams> entries = m_entries;
    for (const CHotKeyParams& entry : entries) {
        if (entry.m_virtualKey != key.virtualKey || !platform::isWindow(entry.m_window))
            continue;
        if (currentModifiers() == entry.m_modifiers && !m_fired) {
            (void)platform::postMessage(entry.m_window, WM_HOTKEY, platform::WParam(entry.m_id), 0);
            m_fired = true;
        }
    }
}
