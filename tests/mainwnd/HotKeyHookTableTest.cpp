#include "mainwnd/HotKeyHookTable.h"

#include "app/RegisteredMessages.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/CHotKeyProp.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using testsupport::FakeKeySource;
using testsupport::MessageRecorder;

constexpr quint32 kPrint = platform::VK_SNAPSHOT;
constexpr platform::MessageId kSentinel = 0x7F00;

// The hot-key ids the window got, once every posted message is in.
std::vector<platform::WParam> hotKeys(MessageRecorder& window)
{
    EXPECT_TRUE(platform::postMessage(window.handle(), kSentinel));
    EXPECT_TRUE(testsupport::processEventsUntil([&] { return window.count(kSentinel) == 1; }));
    std::vector<platform::WParam> ids;
    for (const auto& message : window.m_received)
        if (message.id == WM_HOTKEY)
            ids.push_back(message.wParam);
    window.m_received.clear();
    return ids;
}

using Ids = std::vector<platform::WParam>;

// The three default hot keys registered for one window, as the main window does.
class HotKeyHookTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        add(OPT_HOTKEY_FULLSCREEN, CAppHotKey(0x01, kPrint));
        add(OPT_HOTKEY_WINDOW, CAppHotKey(0x05, kPrint));
        add(OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint));
    }
    void TearDown() override
    {
        for (CHotKeyProp* option : m_options) {
            option->Unregister();
            option->Release();
        }
    }
    CHotKeyProp* add(quint32 id, const CAppHotKey& key, platform::WindowHandle window = {})
    {
        auto* option = new CHotKeyProp(nullptr, QStringLiteral("Hot key"), id, key);
        m_options.push_back(option);
        EXPECT_TRUE(option->Register(window == platform::WindowHandle::Null ? m_window.handle() : window));
        return option;
    }

    FakeKeySource m_keys;
    MessageRecorder m_window;
    std::vector<CHotKeyProp*> m_options;
};

TEST_F(HotKeyHookTableTest, ModifiersMustMatchExactly)
{
    struct Case
    {
        const char* what;
        std::vector<quint32> held;
        Ids ids;
    };
    const Case cases[] = {
        { "Print", {}, { OPT_HOTKEY_FULLSCREEN } },
        { "Ctrl+Print", { platform::VK_LCONTROL }, { OPT_HOTKEY_RECT_AREA } },
        { "right Ctrl+Print", { platform::VK_RCONTROL }, { OPT_HOTKEY_RECT_AREA } },
        { "Shift+Print", { platform::VK_LSHIFT }, { OPT_HOTKEY_WINDOW } },
        { "right Shift+Print", { platform::VK_RSHIFT }, { OPT_HOTKEY_WINDOW } },
        { "Win+Print", { platform::VK_LWIN }, { OPT_HOTKEY_FULLSCREEN } },
        { "Ctrl+Shift+Print", { platform::VK_LCONTROL, platform::VK_LSHIFT }, {} },
        { "Alt+Print", { platform::VK_LMENU }, {} },
    };
    for (const Case& c : cases) {
        for (quint32 key : c.held)
            m_keys.press(key);
        m_keys.press(kPrint);
        m_keys.release(kPrint);
        for (quint32 key : c.held)
            m_keys.release(key);
        EXPECT_EQ(hotKeys(m_window), c.ids) << c.what;
    }
}

TEST_F(HotKeyHookTableTest, OnePressGivesOneMessageUntilAKeyGoesUp)
{
    m_keys.press(kPrint);
    m_keys.press(kPrint); // repeats
    m_keys.press(kPrint);
    EXPECT_EQ(hotKeys(m_window), Ids { OPT_HOTKEY_FULLSCREEN });

    // Any key-up ends the press, even another key's.
    m_keys.press(0x41);
    m_keys.release(0x41);
    m_keys.press(kPrint);
    m_keys.release(kPrint);
    m_keys.press(kPrint);
    EXPECT_EQ(hotKeys(m_window), (Ids { OPT_HOTKEY_FULLSCREEN, OPT_HOTKEY_FULLSCREEN }));
    m_keys.release(kPrint);
}

TEST_F(HotKeyHookTableTest, PressReleasedWhileNoHookWasSetDoesNotBlockTheNext)
{
    m_keys.press(kPrint);
    EXPECT_EQ(hotKeys(m_window), Ids { OPT_HOTKEY_FULLSCREEN });
    // The hot keys are registered again, as after a profile change, before the release.
    for (CHotKeyProp* option : m_options)
        option->Unregister();
    ASSERT_EQ(m_keys.hookCount(), 0);
    m_keys.release(kPrint);
    for (CHotKeyProp* option : m_options)
        ASSERT_TRUE(option->Register(m_window.handle()));
    m_keys.press(kPrint);
    m_keys.release(kPrint);
    EXPECT_EQ(hotKeys(m_window), Ids { OPT_HOTKEY_FULLSCREEN });
}

TEST_F(HotKeyHookTableTest, SameCombinationTwicePostsOnlyTheFirstEntry)
{
    add(1005, CAppHotKey(0x01, kPrint));
    m_keys.press(kPrint);
    m_keys.release(kPrint);
    EXPECT_EQ(hotKeys(m_window), Ids { OPT_HOTKEY_FULLSCREEN });
}

TEST_F(HotKeyHookTableTest, EntryOfAWindowThatIsGoneIsSkipped)
{
    auto gone = std::make_unique<MessageRecorder>();
    MessageRecorder other;
    // The same key on a window that dies first, then on a live one.
    add(1005, CAppHotKey(0x11, 0x41), gone->handle());
    add(1006, CAppHotKey(0x11, 0x41), other.handle());
    gone.reset();
    m_keys.press(platform::VK_LMENU);
    m_keys.press(0x41);
    m_keys.release(0x41);
    m_keys.release(platform::VK_LMENU);
    EXPECT_EQ(hotKeys(other), Ids { 1006 });
    // Its option cannot unregister it: the window is gone. The table keeps the entry.
    EXPECT_EQ(HotKeyHookTable::instance().entries().size(), 5u);
    const platform::WindowHandle dead = HotKeyHookTable::instance().entries()[3].m_window;
    HotKeyHookTable::instance().removeEntry(dead, 1005);
}

TEST_F(HotKeyHookTableTest, KeyWithoutKeyFlagNeverFires)
{
    // Ctrl without a key: its code becomes 0 once shown, and a key the keyboard table
    // does not know also arrives as 0.
    CAppHotKey ctrlOnly(0x08, 0x41);
    (void)ctrlOnly.GetDisplayText();
    add(1005, ctrlOnly);
    m_keys.press(platform::VK_LCONTROL);
    m_keys.press(0);
    m_keys.release(0);
    m_keys.release(platform::VK_LCONTROL);
    EXPECT_EQ(hotKeys(m_window), Ids {});
}

} // namespace
