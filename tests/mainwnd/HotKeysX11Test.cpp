#include "mainwnd/CHotKeyProp.h"

#include "app/RegisteredMessages.h"
#include "app/config/CaptureOptionIds.h"
#include "capture/KeyboardHookObservers.h"
#include "mainwnd/HotKeyHookTable.h"
#include "platform/KeySource.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/X11KeySource.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/NoHookKeySource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XKeyInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testsupport::FocusedClient;
using testsupport::MessageRecorder;
using testsupport::NoHookKeySource;
using testsupport::xdotool;

constexpr quint32 kPrint = platform::VK_SNAPSHOT;
// A key no window manager takes, for the checks the focused client makes.
constexpr quint32 kPauseOption = 1005;

QStringList keys(std::initializer_list<const char*> words)
{
    QStringList list;
    for (const char* word : words)
        list << QString::fromLatin1(word);
    return list;
}

// The three default hot keys registered for a window, and an observer of every key.
class HotKeysX11Test : public testsupport::X11Test
{
protected:
    void SetUp() override
    {
        testsupport::X11Test::SetUp();
        if (IsSkipped())
            return;
        m_escapeCode = testsupport::keyCodeOf(QStringLiteral("Escape"));
        m_printCode = testsupport::keyCodeOf(QStringLiteral("Print"));
        ASSERT_NE(m_printCode, 0);
    }
    void TearDown() override
    {
        for (CHotKeyProp* option : m_options) {
            option->Unregister();
            option->Release();
        }
        capture::ReleaseSharedHooks();
        testsupport::releaseOtherClientGrabs();
    }

    CHotKeyProp* addOption(quint32 id, const CAppHotKey& key)
    {
        auto* option = new CHotKeyProp(nullptr, QStringLiteral("Hot key"), id, key);
        m_options.push_back(option);
        EXPECT_TRUE(option->Register(m_window.handle()));
        return option;
    }

    void registerDefaults()
    {
        const std::pair<quint32, CAppHotKey> defaults[] = {
            { OPT_HOTKEY_FULLSCREEN, CAppHotKey(0x01, kPrint) },
            { OPT_HOTKEY_WINDOW, CAppHotKey(0x05, kPrint) },
            { OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint) },
        };
        for (const auto& [id, key] : defaults)
            m_options.push_back(new CHotKeyProp(nullptr, QStringLiteral("Hot key"), id, key));
        for (CHotKeyProp* option : m_options)
            ASSERT_TRUE(option->Register(m_window.handle()));
    }

    std::vector<MessageRecorder::Received> observed() const
    {
        std::vector<MessageRecorder::Received> events;
        for (const auto& message : m_observer.m_received)
            if (message.id == WM_KEYBOARD_HOOK_EVENT)
                events.push_back(message);
        return events;
    }

    // Every key typed before is handled once the observer has Esc's release: the
    // source reads the keys in order.
    std::vector<platform::WParam> hotKeysSoFar()
    {
        const std::size_t seen = observed().size();
        EXPECT_TRUE(xdotool(keys({ "key", "Escape" })));
        EXPECT_TRUE(testsupport::processEventsUntil([&] {
            const auto events = observed();
            return events.size() >= seen + 2 && events.back().wParam == platform::VK_ESCAPE
                && (events.back().lParam & capture::kHookFlagKeyUp) != 0;
        }));
        std::vector<platform::WParam> ids;
        for (const auto& message : m_window.m_received)
            if (message.id == WM_HOTKEY)
                ids.push_back(message.wParam);
        m_window.m_received.clear();
        return ids;
    }

    MessageRecorder m_window;
    MessageRecorder m_observer;
    std::vector<CHotKeyProp*> m_options;
    int m_escapeCode = 0;
    int m_printCode = 0;
};

using Ids = std::vector<platform::WParam>;

// A window manager may hold Print itself (openbox does); the hook sees it all the same.
TEST_F(HotKeysX11Test, KeyGivesOneHotKeyAndStillReachesTheFocusedClient)
{
    FocusedClient client;
    ASSERT_TRUE(client.isOpen());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return client.hasFocus(); }));
    ASSERT_TRUE(capture::RegisterHookObserver(m_observer.handle()));
    registerDefaults();
    addOption(kPauseOption, CAppHotKey(0x01, platform::VK_PAUSE));
    EXPECT_EQ(m_options[0]->GetRegistrationMode(), CHotKeyProp::InHookTable);

    struct Case
    {
        const char* key;
        platform::WParam id;
    };
    for (const Case& c : { Case { "Print", OPT_HOTKEY_FULLSCREEN }, Case { "Pause", kPauseOption } }) {
        const QString name = QString::fromLatin1(c.key);
        const bool clientsGetIt = testsupport::keyIsFree(name, 0);
        const int keyCode = testsupport::keyCodeOf(name);
        client.poll(keyCode);
        const int before = client.releases();
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), name }));
        EXPECT_EQ(hotKeysSoFar(), Ids { c.id }) << c.key;
        if (!clientsGetIt)
            continue;
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            client.poll(keyCode);
            return client.releases() == before + 1;
        })) << c.key;
        EXPECT_EQ(client.presses(), client.releases()) << c.key;
    }
}

TEST_F(HotKeysX11Test, HoldingAKeyGivesOneHotKey)
{
    FocusedClient client;
    ASSERT_TRUE(client.isOpen());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return client.hasFocus(); }));
    ASSERT_TRUE(capture::RegisterHookObserver(m_observer.handle()));
    registerDefaults();
    addOption(kPauseOption, CAppHotKey(0x01, platform::VK_PAUSE));
    const int pauseCode = testsupport::keyCodeOf(QStringLiteral("Pause"));

    ASSERT_TRUE(xdotool(keys({ "keydown", "Pause" })));
    // The focused client sees the server's auto-repeat; it is no new press.
    const bool repeated = testsupport::processEventsUntil([&] {
        client.poll(pauseCode);
        return client.presses() >= 3;
    });
    ASSERT_TRUE(xdotool(keys({ "keyup", "Pause" })));
    ASSERT_TRUE(repeated);
    EXPECT_EQ(hotKeysSoFar(), Ids { kPauseOption });

    // The next press is a new one.
    ASSERT_TRUE(xdotool(keys({ "key", "Pause" })));
    EXPECT_EQ(hotKeysSoFar(), Ids { kPauseOption });
}

TEST_F(HotKeysX11Test, ModifiersMustMatchExactly)
{
    ASSERT_TRUE(capture::RegisterHookObserver(m_observer.handle()));
    registerDefaults();
    struct Case
    {
        const char* keys;
        Ids ids;
    };
    const Case cases[] = {
        { "ctrl+Print", { OPT_HOTKEY_RECT_AREA } },
        { "shift+Print", { OPT_HOTKEY_WINDOW } },
        { "super+Print", { OPT_HOTKEY_FULLSCREEN } },
        { "ctrl+shift+Print", {} },
        { "alt+Print", {} },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(xdotool(keys({ "key", c.keys })));
        EXPECT_EQ(hotKeysSoFar(), c.ids) << c.keys;
    }
}

TEST_F(HotKeysX11Test, ObserversGetEveryKeyDownAndUpWithItsScanCode)
{
    MessageRecorder second;
    ASSERT_TRUE(capture::RegisterHookObserver(m_observer.handle()));
    ASSERT_TRUE(capture::RegisterHookObserver(second.handle()));
    ASSERT_TRUE(xdotool(keys({ "keydown", "ctrl", "keydown", "Escape", "keyup", "Escape", "keyup", "ctrl" })));
    const int controlCode = testsupport::keyCodeOf(QStringLiteral("Control_L"));
    const platform::LParam escapeScan = platform::LParam(m_escapeCode - 8) << 16;
    const platform::LParam controlScan = platform::LParam(controlCode - 8) << 16;
    const std::vector<std::pair<platform::WParam, platform::LParam>> expected = {
        { platform::VK_LCONTROL, controlScan },
        { platform::VK_ESCAPE, escapeScan },
        { platform::VK_ESCAPE, escapeScan | 0x80 },
        { platform::VK_LCONTROL, controlScan | 0x80 },
    };
    for (MessageRecorder* window : { &m_observer, &second }) {
        ASSERT_TRUE(testsupport::processEventsUntil([&] {
            return std::count_if(window->m_received.begin(), window->m_received.end(), [](const auto& m) {
                return m.id == WM_KEYBOARD_HOOK_EVENT;
            }) == 4;
        }));
        std::vector<std::pair<platform::WParam, platform::LParam>> got;
        for (const auto& message : window->m_received)
            got.emplace_back(message.wParam, message.lParam);
        EXPECT_EQ(got, expected);
    }
}

TEST_F(HotKeysX11Test, LastUserOfTheSourceStopsIt)
{
    const int before = testsupport::openFileCount();
    ASSERT_TRUE(capture::RegisterHookObserver(m_observer.handle()));
    registerDefaults();
    for (CHotKeyProp* option : m_options)
        option->Unregister();
    EXPECT_GT(testsupport::openFileCount(), before) << "the observer still uses it";
    capture::UnregisterHookObserver(m_observer.handle());
    EXPECT_EQ(testsupport::openFileCount(), before);
    EXPECT_FALSE(HotKeyHookTable::instance().hasHook());
}

TEST_F(HotKeysX11Test, WithoutRawEventsHotKeysAreGrabbed)
{
    FocusedClient client;
    ASSERT_TRUE(client.isOpen());
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return client.hasFocus(); }));
    NoHookKeySource noHook;
    addOption(kPauseOption, CAppHotKey(0x01, platform::VK_PAUSE));
    addOption(kPauseOption + 1, CAppHotKey(0x09, platform::VK_PAUSE));
    for (CHotKeyProp* option : m_options)
        EXPECT_EQ(option->GetRegistrationMode(), CHotKeyProp::SystemHotKey);

    ASSERT_TRUE(xdotool(keys({ "key", "ctrl+Pause", "key", "Pause" })));
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return m_window.count(WM_HOTKEY) == 2; }));
    EXPECT_EQ(m_window.m_received[0].wParam, kPauseOption + 1);
    EXPECT_EQ(m_window.m_received[1].wParam, kPauseOption);

    // Unregistered, the key goes to the focused client again.
    const int pauseCode = testsupport::keyCodeOf(QStringLiteral("Pause"));
    client.poll(pauseCode);
    EXPECT_EQ(client.presses(), 0) << "the grab took the key";
    for (CHotKeyProp* option : m_options)
        EXPECT_TRUE(option->Unregister());
    ASSERT_TRUE(xdotool(keys({ "key", "Pause" })));
    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        client.poll(pauseCode);
        return client.presses() == 1;
    }));
    EXPECT_EQ(m_window.count(WM_HOTKEY), 2);
}

TEST_F(HotKeysX11Test, KeyGrabbedByAnotherProgramIsAConflictOnlyWithoutTheHook)
{
    constexpr unsigned kXShiftMask = 1;
    ASSERT_TRUE(testsupport::grabKeyInOtherClient(QStringLiteral("Pause"), kXShiftMask));
    CHotKeyProp* taken = addOption(kPauseOption, CAppHotKey(0x05, platform::VK_PAUSE));
    // The hook only observes: another program's grab does not matter to it.
    EXPECT_EQ(taken->GetRegistrationMode(), CHotKeyProp::InHookTable);
    taken->Unregister();

    NoHookKeySource noHook;
    EXPECT_FALSE(taken->Register(m_window.handle()));
    EXPECT_EQ(taken->GetLastError(), platform::ERROR_HOTKEY_ALREADY_REGISTERED);
    EXPECT_EQ(taken->GetRegistrationMode(), CHotKeyProp::NotRegistered);
    EXPECT_EQ(taken->GetRegisteredWindow(), platform::WindowHandle::Null);
    CHotKeyProp* free = addOption(kPauseOption + 1, CAppHotKey(0x01, platform::VK_PAUSE));
    EXPECT_EQ(free->GetRegistrationMode(), CHotKeyProp::SystemHotKey);
}

} // namespace
