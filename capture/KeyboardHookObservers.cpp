#include "capture/KeyboardHookObservers.h"

#include "app/RegisteredMessages.h"
#include "platform/KeySource.h"

#include <vector>

namespace capture {
namespace {

platform::LParam HookEventLParam(const platform::KeyEvent& key)
{
    const auto scanCode = platform::LParam(key.scanCode & 0xFFFF);
    return (scanCode << 16) | (key.keyUp ? kHookFlagKeyUp : 0);
}

class ObserverRegistry
{
public:
    ~ObserverRegistry() { Release(); }

    std::vector<CHookObserver> m_observers;
    platform::KeyHookId m_hook = 0;

    bool InstallHook()
    {
        if (m_hook == 0)
            m_hook = platform::keySource().setHook([this](const platform::KeyEvent& key) { OnKey(key); });
        return m_hook != 0;
    }

    void RemoveHook()
    {
        if (m_hook != 0)
            platform::keySource().removeHook(m_hook);
        m_hook = 0;
    }

    void Release()
    {
        m_observers.clear();
        RemoveHook();
    }

private:
    // A window that no longer exists keeps its record and gets nothing.
    void OnKey(const platform::KeyEvent& key) const
    {
        const std::vector<CHookObserver> observers = m_observers;
        for (const CHookObserver& observer : observers)
            (void)platform::postMessage(
                observer.Window(), observer.Message(), platform::WParam(key.virtualKey), HookEventLParam(key));
    }
};

ObserverRegistry& Registry()
{
    static ObserverRegistry registry;
    return registry;
}

} // namespace

CHookObserver::CHookObserver(platform::WindowHandle window, platform::MessageId message)
    : m_window(window)
    , m_message(message)
{ }

CHookObserver::~CHookObserver() = default;

int AddHookObserver(const CHookObserver& record)
{
    auto& observers = Registry().m_observers;
    observers.push_back(record);
    return int(observers.size()) - 1;
}

void RemoveHookObserver(int index)
{
    auto& observers = Registry().m_observers;
    if (index >= 0 && index < int(observers.size()))
        observers.erase(observers.begin() + index);
}

int HookObserverCount()
{
    return int(Registry().m_observers.size());
}

bool RegisterHookObserver(platform::WindowHandle window)
{
    ObserverRegistry& registry = Registry();
    if (registry.m_observers.empty() && !registry.InstallHook())
        return false;
    AddHookObserver(CHookObserver(window, WM_KEYBOARD_HOOK_EVENT));
    return true;
}

void UnregisterHookObserver(platform::WindowHandle window)
{
    ObserverRegistry& registry = Registry();
    auto& observers = registry.m_observers;
    for (std::size_t i = 0; i < observers.size(); ++i)
        if (observers[i].Window() == window) {
            RemoveHookObserver(int(i));
            break;
        }
    if (observers.empty())
        registry.RemoveHook();
}

void ReleaseSharedHooks()
{
    Registry().Release();
}

} // namespace capture
