#pragma once

#include "platform/KeySource.h"
#include "platform/MessageTarget.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace testsupport {

// A key source driven by the test: keys are typed with press() and release(), hooks
// and system hot keys are recorded. Installs itself for its lifetime. UI thread.
class FakeKeySource : public platform::KeySource
{
public:
    FakeKeySource() { platform::setKeySource(this); }
    ~FakeKeySource() override { platform::setKeySource(nullptr); }
    FakeKeySource(const FakeKeySource&) = delete;
    FakeKeySource& operator=(const FakeKeySource&) = delete;

    platform::KeyHookId setHook(platform::KeyHookProc proc) override
    {
        ++m_hooksSet;
        if (!m_canHook)
            return 0;
        m_hooks[++m_lastId] = std::move(proc);
        return m_lastId;
    }
    void removeHook(platform::KeyHookId id) override { m_hooks.erase(id); }
    bool isKeyDown(quint32 virtualKey) const override { return m_down.count(virtualKey) != 0; }

    int registerHotKey(
        platform::WindowHandle window, int id, quint32 modifiers, quint32 virtualKey, platform::MessageId) override
    {
        if (m_refuseHotKeys != 0)
            return m_refuseHotKeys;
        m_hotKeys.push_back({ window, id, modifiers, virtualKey });
        return 0;
    }
    bool unregisterHotKey(platform::WindowHandle window, int id) override
    {
        const auto found = std::find_if(m_hotKeys.begin(), m_hotKeys.end(),
            [&](const HotKey& key) { return key.window == window && key.id == id; });
        if (found == m_hotKeys.end())
            return false;
        m_hotKeys.erase(found);
        return true;
    }

    void press(quint32 virtualKey, quint32 scanCode = 0) { type({ virtualKey, scanCode, false }); }
    void release(quint32 virtualKey, quint32 scanCode = 0) { type({ virtualKey, scanCode, true }); }
    void type(const platform::KeyEvent& key)
    {
        if (key.keyUp)
            m_down.erase(key.virtualKey);
        else
            m_down.insert(key.virtualKey);
        const auto hooks = m_hooks;
        for (const auto& [id, proc] : hooks)
            proc(key);
    }

    [[nodiscard]] int hookCount() const { return int(m_hooks.size()); }

    struct HotKey
    {
        platform::WindowHandle window;
        int id;
        quint32 modifiers;
        quint32 virtualKey;
    };

    bool m_canHook = true;
    int m_refuseHotKeys = 0; // the error every system hot key gets, 0 to accept them
    int m_hooksSet = 0; // calls of setHook, refused ones too
    std::vector<HotKey> m_hotKeys;

private:
    std::map<platform::KeyHookId, platform::KeyHookProc> m_hooks;
    std::set<quint32> m_down;
    platform::KeyHookId m_lastId = 0;
};

// Records the messages it receives, in order. UI thread.
class MessageRecorder : public platform::MessageTarget
{
public:
    struct Received
    {
        platform::MessageId id;
        platform::WParam wParam;
        platform::LParam lParam;
    };

    platform::LResult handleMessage(platform::MessageId id, platform::WParam wParam, platform::LParam lParam) override
    {
        m_received.push_back({ id, wParam, lParam });
        return 0;
    }

    [[nodiscard]] int count(platform::MessageId id) const
    {
        return int(std::count_if(
            m_received.begin(), m_received.end(), [id](const Received& message) { return message.id == id; }));
    }

    std::vector<Received> m_received;
};

} // namespace testsupport
