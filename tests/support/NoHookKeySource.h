#pragma once

#include "platform/KeySource.h"
#include "platform/x11/X11KeySource.h"

namespace testsupport {

// The session's own key source where no raw key events are to be had: hooks refused,
// system hot keys granted (or refused) by the X server. Installs itself for its
// lifetime. UI thread.
class NoHookKeySource : public platform::KeySource
{
public:
    NoHookKeySource() { platform::setKeySource(this); }
    ~NoHookKeySource() override { platform::setKeySource(nullptr); }
    NoHookKeySource(const NoHookKeySource&) = delete;
    NoHookKeySource& operator=(const NoHookKeySource&) = delete;

    platform::KeyHookId setHook(platform::KeyHookProc) override { return 0; }
    void removeHook(platform::KeyHookId) override { }
    bool isKeyDown(quint32) const override { return false; }
    int registerHotKey(platform::WindowHandle window, int id, quint32 modifiers, quint32 virtualKey,
        platform::MessageId message) override
    {
        return platform::x11::sessionKeySource().registerHotKey(window, id, modifiers, virtualKey, message);
    }
    bool unregisterHotKey(platform::WindowHandle window, int id) override
    {
        return platform::x11::sessionKeySource().unregisterHotKey(window, id);
    }
};

} // namespace testsupport
