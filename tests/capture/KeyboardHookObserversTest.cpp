#include "capture/KeyboardHookObservers.h"

#include "app/RegisteredMessages.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace capture;
using testsupport::FakeKeySource;
using testsupport::MessageRecorder;

constexpr platform::MessageId kSentinel = 0x7F00;

// Posted messages arrive in order, so once a sentinel posted last is in, all are.
void deliverPosted(MessageRecorder& window)
{
    ASSERT_TRUE(platform::postMessage(window.handle(), kSentinel));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.count(kSentinel) == 1; }));
}

std::vector<MessageRecorder::Received> hookEvents(const MessageRecorder& window)
{
    std::vector<MessageRecorder::Received> events;
    for (const auto& message : window.m_received)
        if (message.id == WM_KEYBOARD_HOOK_EVENT)
            events.push_back(message);
    return events;
}

class KeyboardHookObserversTest : public ::testing::Test
{
protected:
    void TearDown() override { ReleaseSharedHooks(); }

    FakeKeySource m_keys;
};

TEST_F(KeyboardHookObserversTest, TwoObserversShareOneHookUntilBothAreGone)
{
    MessageRecorder first;
    MessageRecorder second;
    ASSERT_TRUE(RegisterHookObserver(first.handle()));
    ASSERT_TRUE(RegisterHookObserver(second.handle()));
    EXPECT_EQ(m_keys.m_hooksSet, 1);
    EXPECT_EQ(HookObserverCount(), 2);

    m_keys.press(platform::VK_ESCAPE, 1);
    m_keys.release(platform::VK_ESCAPE, 1);
    for (MessageRecorder* window : { &first, &second }) {
        deliverPosted(*window);
        const auto events = hookEvents(*window);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].wParam, platform::VK_ESCAPE);
        EXPECT_EQ(events[0].lParam, 0x00010000);
        EXPECT_EQ(events[1].wParam, platform::VK_ESCAPE);
        EXPECT_EQ(events[1].lParam, 0x00010080);
    }

    UnregisterHookObserver(first.handle());
    EXPECT_EQ(m_keys.hookCount(), 1);
    UnregisterHookObserver(second.handle());
    EXPECT_EQ(m_keys.hookCount(), 0);
    EXPECT_EQ(HookObserverCount(), 0);
}

TEST_F(KeyboardHookObserversTest, PayloadKeepsScanCodeInHighWordAndKeyUpInBitSeven)
{
    struct Case
    {
        platform::KeyEvent key;
        platform::LParam lParam;
    };
    // The scan code keeps its low 16 bits; only a key-up sets 0x80.
    const Case cases[] = {
        { { platform::VK_SNAPSHOT, 0x63, false }, 0x00630000 },
        { { platform::VK_SNAPSHOT, 0x63, true }, 0x00630080 },
        { { platform::VK_LSHIFT, 0x12345, false }, 0x23450000 },
        { { 0, 0, true }, 0x00000080 },
    };
    MessageRecorder window;
    ASSERT_TRUE(RegisterHookObserver(window.handle()));
    for (const Case& c : cases)
        m_keys.type(c.key);
    deliverPosted(window);
    const auto events = hookEvents(window);
    ASSERT_EQ(events.size(), std::size(cases));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].wParam, cases[i].key.virtualKey) << i;
        EXPECT_EQ(events[i].lParam, cases[i].lParam) << i;
    }
}

TEST_F(KeyboardHookObserversTest, HeldKeyRepeatsEveryKeyDown)
{
    MessageRecorder window;
    ASSERT_TRUE(RegisterHookObserver(window.handle()));
    for (int i = 0; i < 3; ++i)
        m_keys.press(platform::VK_ESCAPE, 1);
    m_keys.release(platform::VK_ESCAPE, 1);
    deliverPosted(window);
    const auto events = hookEvents(window);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3].lParam & kHookFlagKeyUp, kHookFlagKeyUp);
}

TEST_F(KeyboardHookObserversTest, NoHookRegistersNothing)
{
    m_keys.m_canHook = false;
    MessageRecorder window;
    EXPECT_FALSE(RegisterHookObserver(window.handle()));
    EXPECT_EQ(HookObserverCount(), 0);
}

TEST_F(KeyboardHookObserversTest, DestroyedObserverKeepsItsRecordAndIsSkipped)
{
    auto gone = std::make_unique<MessageRecorder>();
    MessageRecorder alive;
    ASSERT_TRUE(RegisterHookObserver(gone->handle()));
    ASSERT_TRUE(RegisterHookObserver(alive.handle()));
    gone.reset();

    m_keys.press(platform::VK_ESCAPE);
    deliverPosted(alive);
    EXPECT_EQ(hookEvents(alive).size(), 1u);
    EXPECT_EQ(HookObserverCount(), 2);

    UnregisterHookObserver(alive.handle());
    EXPECT_EQ(m_keys.hookCount(), 1) << "the dead window's record still holds the hook";
}

TEST_F(KeyboardHookObserversTest, UnregisterDropsOnlyTheFirstRecordOfTheWindow)
{
    MessageRecorder window;
    MessageRecorder other;
    ASSERT_TRUE(RegisterHookObserver(window.handle()));
    ASSERT_TRUE(RegisterHookObserver(other.handle()));
    ASSERT_TRUE(RegisterHookObserver(window.handle()));

    UnregisterHookObserver(window.handle());
    ASSERT_EQ(HookObserverCount(), 2);
    m_keys.press(platform::VK_ESCAPE);
    deliverPosted(window);
    EXPECT_EQ(hookEvents(window).size(), 1u);

    // A window that never registered changes nothing.
    MessageRecorder stranger;
    UnregisterHookObserver(stranger.handle());
    EXPECT_EQ(HookObserverCount(), 2);
}

TEST_F(KeyboardHookObserversTest, AddAndRemoveKeepRegistrationOrder)
{
    MessageRecorder a;
    MessageRecorder b;
    MessageRecorder c;
    EXPECT_EQ(AddHookObserver(CHookObserver(a.handle(), WM_KEYBOARD_HOOK_EVENT)), 0);
    EXPECT_EQ(AddHookObserver(CHookObserver(b.handle(), WM_KEYBOARD_HOOK_EVENT)), 1);
    EXPECT_EQ(AddHookObserver(CHookObserver(c.handle(), WM_KEYBOARD_HOOK_EVENT)), 2);
    RemoveHookObserver(1);
    ASSERT_EQ(HookObserverCount(), 2);
    // Removing b moved c up: unregistering a now leaves c alone.
    UnregisterHookObserver(a.handle());
    ASSERT_EQ(HookObserverCount(), 1);
    UnregisterHookObserver(c.handle());
    EXPECT_EQ(HookObserverCount(), 0);
}

TEST_F(KeyboardHookObserversTest, ReleaseSharedHooksEmptiesTheListAndRemovesTheHook)
{
    MessageRecorder window;
    ASSERT_TRUE(RegisterHookObserver(window.handle()));
    ReleaseSharedHooks();
    EXPECT_EQ(HookObserverCount(), 0);
    EXPECT_EQ(m_keys.hookCount(), 0);

    // The next observer sets a new hook.
    ASSERT_TRUE(RegisterHookObserver(window.handle()));
    EXPECT_EQ(m_keys.m_hooksSet, 2);
}

} // namespace
