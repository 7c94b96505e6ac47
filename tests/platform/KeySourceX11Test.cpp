#include "platform/KeySource.h"

#include "platform/VirtualKeys.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XKeyInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testsupport::FocusedClient;
using testsupport::xdotool;

constexpr platform::MessageId kHotKeyMessage = 0x7F01;

class KeySourceX11Test : public testsupport::X11Test
{
protected:
    void TearDown() override
    {
        for (platform::KeyHookId id : m_hooks)
            platform::keySource().removeHook(id);
    }

    // A hook that records every key it is told of.
    platform::KeyHookId record(std::vector<platform::KeyEvent>& keys)
    {
        const platform::KeyHookId id
            = platform::keySource().setHook([&keys](const platform::KeyEvent& key) { keys.push_back(key); });
        if (id != 0)
            m_hooks.push_back(id);
        return id;
    }

    static int countOf(const std::vector<platform::KeyEvent>& keys, quint32 virtualKey, bool keyUp)
    {
        return int(std::count_if(keys.begin(), keys.end(),
            [&](const platform::KeyEvent& key) { return key.virtualKey == virtualKey && key.keyUp == keyUp; }));
    }

    std::vector<platform::KeyHookId> m_hooks;
};

TEST_F(KeySourceX11Test, HookSeesKeysOfTheFocusedClientWithoutTakingThem)
{
    FocusedClient client;
    ASSERT_TRUE(client.isOpen());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return client.hasFocus(); }));
    std::vector<platform::KeyEvent> keys;
    ASSERT_NE(record(keys), 0);

    const int pauseCode = testsupport::keyCodeOf(QStringLiteral("Pause"));
    ASSERT_NE(pauseCode, 0);
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Pause") }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return countOf(keys, platform::VK_PAUSE, true) == 1; }));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FALSE(keys[0].keyUp);
    EXPECT_EQ(keys[0].scanCode, quint32(pauseCode - 8));
    EXPECT_EQ(keys[1].scanCode, quint32(pauseCode - 8));

    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        client.poll(pauseCode);
        return client.releases() == 1;
    }));
    EXPECT_EQ(client.presses(), 1);
}

TEST_F(KeySourceX11Test, ModifiersAreTrackedAndReleasedOnce)
{
    std::vector<platform::KeyEvent> keys;
    ASSERT_NE(record(keys), 0);
    ASSERT_TRUE(xdotool({ QStringLiteral("keydown"), QStringLiteral("ctrl+shift") }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return countOf(keys, platform::VK_LSHIFT, false) == 1; }));
    EXPECT_TRUE(platform::keySource().isKeyDown(platform::VK_LCONTROL));
    EXPECT_TRUE(platform::keySource().isKeyDown(platform::VK_LSHIFT));
    EXPECT_FALSE(platform::keySource().isKeyDown(platform::VK_LMENU));

    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+shift+a") }));
    ASSERT_TRUE(xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl+shift") }));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return countOf(keys, platform::VK_ESCAPE, true) == 1; }));
    EXPECT_FALSE(platform::keySource().isKeyDown(platform::VK_LCONTROL));
    EXPECT_FALSE(platform::keySource().isKeyDown(platform::VK_LSHIFT));
    EXPECT_EQ(countOf(keys, platform::VK_LCONTROL, true), countOf(keys, platform::VK_LCONTROL, false));
    EXPECT_EQ(countOf(keys, platform::VK_LSHIFT, true), countOf(keys, platform::VK_LSHIFT, false));
    EXPECT_EQ(countOf(keys, 0x41, false), 1);
}

// Raw key events carry no auto-repeat: the focused client sees the repeats, the hook
// one key-down and one key-up.
TEST_F(KeySourceX11Test, HeldKeyIsOneDownAndOneUp)
{
    FocusedClient client;
    ASSERT_TRUE(client.isOpen());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return client.hasFocus(); }));
    const int escapeCode = testsupport::keyCodeOf(QStringLiteral("Escape"));
    std::vector<platform::KeyEvent> keys;
    ASSERT_NE(record(keys), 0);
    ASSERT_TRUE(xdotool({ QStringLiteral("keydown"), QStringLiteral("Escape") }));
    const bool repeated = testsupport::processEventsUntil([&] {
        client.poll(escapeCode);
        return client.presses() >= 3;
    });
    ASSERT_TRUE(xdotool({ QStringLiteral("keyup"), QStringLiteral("Escape") }));
    ASSERT_TRUE(repeated) << "the server repeats a held key";
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return countOf(keys, platform::VK_ESCAPE, true) == 1; }));
    EXPECT_EQ(countOf(keys, platform::VK_ESCAPE, false), 1);
}

TEST_F(KeySourceX11Test, LastHookRemovedClosesTheConnection)
{
    const int before = testsupport::openFileCount();
    std::vector<platform::KeyEvent> keys;
    const platform::KeyHookId first
        = platform::keySource().setHook([&](const platform::KeyEvent& k) { keys.push_back(k); });
    const platform::KeyHookId second = platform::keySource().setHook([](const platform::KeyEvent&) {});
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_GT(testsupport::openFileCount(), before);
    platform::keySource().removeHook(first);
    EXPECT_GT(testsupport::openFileCount(), before);
    platform::keySource().removeHook(second);
    EXPECT_EQ(testsupport::openFileCount(), before);
    EXPECT_TRUE(keys.empty());
}

TEST_F(KeySourceX11Test, LastHookMayRemoveItselfFromItsProcedure)
{
    const int before = testsupport::openFileCount();
    int calls = 0;
    platform::KeyHookId id = 0;
    id = platform::keySource().setHook([&](const platform::KeyEvent&) {
        ++calls;
        platform::keySource().removeHook(id);
    });
    ASSERT_NE(id, 0);
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return testsupport::openFileCount() == before; }));
    EXPECT_EQ(calls, 1);

    // The source starts again for the next hook.
    std::vector<platform::KeyEvent> keys;
    ASSERT_NE(record(keys), 0);
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return countOf(keys, platform::VK_ESCAPE, true) == 1; }));
}

TEST_F(KeySourceX11Test, SystemHotKeyGrabsReceivesAndUngrabs)
{
    testsupport::MessageRecorder window;
    FocusedClient client;
    ASSERT_TRUE(client.isOpen());
    const int printCode = testsupport::keyCodeOf(QStringLiteral("Print"));
    ASSERT_EQ(platform::keySource().registerHotKey(window.handle(), 1003,
                  platform::MOD_CONTROL | platform::MOD_NOREPEAT, platform::VK_SNAPSHOT, kHotKeyMessage),
        0);

    // Caps Lock and Num Lock do not matter; Shift added does.
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+Print") }));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Num_Lock") }));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+Print") }));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Num_Lock") }));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+shift+Print") }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.count(kHotKeyMessage) >= 2; }));
    // The grab takes the key: the focused client got only the one without a grab.
    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        client.poll(printCode);
        return client.presses() == 1;
    }));
    EXPECT_EQ(window.count(kHotKeyMessage), 2);
    EXPECT_EQ(window.m_received.front().wParam, 1003u);

    EXPECT_TRUE(platform::keySource().unregisterHotKey(window.handle(), 1003));
    EXPECT_FALSE(platform::keySource().unregisterHotKey(window.handle(), 1003));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+Print") }));
    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        client.poll(printCode);
        return client.presses() == 2;
    }));
    EXPECT_EQ(window.count(kHotKeyMessage), 2);
}

// Grabbed keys repeat as presses without releases in between; without MOD_NOREPEAT
// each repeat is a press.
TEST_F(KeySourceX11Test, HeldSystemHotKeyRepeatsWithoutNoRepeat)
{
    testsupport::MessageRecorder window;
    ASSERT_EQ(platform::keySource().registerHotKey(window.handle(), 1, 0, platform::VK_PAUSE, kHotKeyMessage), 0);
    ASSERT_TRUE(xdotool({ QStringLiteral("keydown"), QStringLiteral("Pause") }));
    const bool repeated = testsupport::processEventsUntil([&] { return window.count(kHotKeyMessage) >= 3; });
    ASSERT_TRUE(xdotool({ QStringLiteral("keyup"), QStringLiteral("Pause") }));
    EXPECT_TRUE(repeated);
    EXPECT_TRUE(platform::keySource().unregisterHotKey(window.handle(), 1));
}

TEST_F(KeySourceX11Test, KeyGrabbedByAnotherClientIsInUse)
{
    testsupport::MessageRecorder window;
    ASSERT_TRUE(testsupport::grabKeyInOtherClient(QStringLiteral("F9"), 0));
    EXPECT_EQ(platform::keySource().registerHotKey(window.handle(), 1004, 0, 0x78, kHotKeyMessage),
        platform::ERROR_HOTKEY_ALREADY_REGISTERED);
    EXPECT_FALSE(platform::keySource().unregisterHotKey(window.handle(), 1004));
    testsupport::releaseOtherClientGrabs();
}

TEST_F(KeySourceX11Test, RefusedHotKeys)
{
    testsupport::MessageRecorder window;
    // Same id twice, same combination for another id.
    ASSERT_EQ(platform::keySource().registerHotKey(window.handle(), 1, 0, 0x79, kHotKeyMessage), 0);
    EXPECT_EQ(platform::keySource().registerHotKey(window.handle(), 1, 0, 0x7A, kHotKeyMessage),
        platform::ERROR_HOTKEY_ALREADY_REGISTERED);
    EXPECT_EQ(platform::keySource().registerHotKey(window.handle(), 2, 0, 0x79, kHotKeyMessage),
        platform::ERROR_HOTKEY_ALREADY_REGISTERED);
    EXPECT_TRUE(platform::keySource().unregisterHotKey(window.handle(), 1));

    EXPECT_EQ(platform::keySource().registerHotKey(window.handle(), 3, 0, 0xFF, kHotKeyMessage),
        platform::ERROR_INVALID_PARAMETER);
    platform::WindowHandle dead;
    {
        testsupport::MessageRecorder gone;
        dead = gone.handle();
    }
    EXPECT_EQ(
        platform::keySource().registerHotKey(dead, 4, 0, 0x79, kHotKeyMessage), platform::ERROR_INVALID_WINDOW_HANDLE);
}

} // namespace
