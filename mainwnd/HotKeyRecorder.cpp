#include "mainwnd/HotKeyRecorder.h"

#include "platform/VirtualKeys.h"

HotKeyRecorder::Outcome HotKeyRecorder::OnMouseDown()
{
    m_armed = true;
    return Outcome::Swallow;
}

void HotKeyRecorder::Reset()
{
    m_key = CAppHotKey();
    m_completed = false;
    m_text.clear();
}

void HotKeyRecorder::SetModifier(quint32 flag, bool down)
{
    const quint32 modifiers = down ? (m_key.GetModifiers() | flag) : (m_key.GetModifiers() & ~flag);
    m_key = CAppHotKey(modifiers, m_key.GetVirtualKey());
}

HotKeyRecorder::Outcome HotKeyRecorder::OnKey(quint32 virtualKey, bool keyUp, bool previousDown)
{
    // Print Screen may arrive as its release only: it counts as a key-down either way.
    const bool keyDown = !keyUp || virtualKey == platform::VK_SNAPSHOT;
    const bool repeat = keyDown && previousDown;
    if (virtualKey == platform::VK_TAB || virtualKey == platform::VK_F12 || virtualKey == platform::VK_RETURN)
        return Outcome::PassOn;
    if (virtualKey == platform::VK_ESCAPE && m_text.isEmpty())
        return Outcome::PassOn;

    if (keyDown && !repeat && m_completed)
        Reset();
    if (!m_completed) {
        if (virtualKey == platform::VK_SHIFT)
            SetModifier(CAppHotKey::kShift, keyDown);
        else if (virtualKey == platform::VK_CONTROL)
            SetModifier(CAppHotKey::kCtrl, keyDown);
        else if (virtualKey == platform::VK_MENU)
            SetModifier(CAppHotKey::kAlt, keyDown);
        else if (!m_armed) {
            m_armed = true;
            return Outcome::Swallow;
        } else {
            const quint32 modifiers = m_key.GetModifiers() | (keyDown ? CAppHotKey::kHasKey : 0);
            m_key = CAppHotKey(modifiers, virtualKey);
            if (keyDown)
                m_completed = true;
        }
    }

    const quint32 modifierFlags = CAppHotKey::kShift | CAppHotKey::kCtrl | CAppHotKey::kAlt;
    if ((m_key.GetModifiers() & CAppHotKey::kHasKey) && (m_key.GetModifiers() & modifierFlags) == 0) {
        if (m_key.GetVirtualKey() == platform::VK_TAB)
            return Outcome::PassOn;
        if (m_key.GetVirtualKey() == platform::VK_ESCAPE) {
            Reset();
            return Outcome::Swallow;
        }
    }
    CAppHotKey shown = m_key;
    m_text = shown.GetDisplayText();
    m_key = shown;
    return Outcome::Swallow;
}
