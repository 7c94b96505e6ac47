#include "mainwnd/CHotKeyProp.h"

#include "app/RegisteredMessages.h"
#include "app/config/CCapSettingsProps.h"
#include "app/config/CaptureOptionIds.h"
#include "mainwnd/HotKeyHookTable.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeKeySource.h"
#include "tests/support/TestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::FakeKeySource;
using testsupport::MessageRecorder;

constexpr quint32 kPrint = 0x2C;

// One option owned by the test.
struct OwnedHotKey
{
    OwnedHotKey(quint32 id, CAppHotKey key, const char* name = "Capture Rect Area")
        : option(new CHotKeyProp(nullptr, QString::fromLatin1(name), id, key))
    { }
    ~OwnedHotKey() { option->Release(); }
    OwnedHotKey(const OwnedHotKey&) = delete;
    OwnedHotKey& operator=(const OwnedHotKey&) = delete;
    CHotKeyProp* operator->() const { return option; }
    CHotKeyProp* option;
};

QString attributes(const pugi::xml_node& element)
{
    QString text;
    for (const pugi::xml_attribute& attribute : element.attributes())
        text += QStringLiteral("%1=%2 ").arg(QString::fromUtf8(attribute.name()), QString::fromUtf8(attribute.value()));
    return text.trimmed();
}

TEST(CHotKeyPropTest, XmlElementIsHotkeyWithNameThenVkeyThenMod)
{
    struct Case
    {
        CAppHotKey key;
        const char* attributes;
    };
    const Case cases[] = {
        { CAppHotKey(0x09, kPrint), "name=Capture Rect Area vkey=44 mod=9" },
        { CAppHotKey(0x01, kPrint), "name=Capture Rect Area vkey=44 mod=1" },
        { CAppHotKey(), "name=Capture Rect Area vkey=0 mod=0" },
    };
    for (const Case& c : cases) {
        OwnedHotKey option(OPT_HOTKEY_RECT_AREA, c.key);
        pugi::xml_document document;
        pugi::xml_node parent = document.append_child("Group");
        ASSERT_TRUE(option->WriteXml(nullptr, parent));
        const pugi::xml_node element = parent.first_child();
        EXPECT_STREQ(element.name(), "Hotkey");
        EXPECT_EQ(attributes(element), QString::fromLatin1(c.attributes));
    }
}

TEST(CHotKeyPropTest, ReadingKeepsTheFieldOfAMissingAttribute)
{
    struct Case
    {
        const char* xml;
        CAppHotKey key;
    };
    // The option starts as Shift+Print Screen (5, 0x2C).
    const Case cases[] = {
        { R"(<Hotkey name="Capture Window" vkey="123" mod="17"/>)", CAppHotKey(17, 123) },
        { R"(<Hotkey name="Capture Window" vkey="65"/>)", CAppHotKey(5, 65) },
        { R"(<Hotkey name="Capture Window" mod="9"/>)", CAppHotKey(9, kPrint) },
        { R"(<Hotkey name="Capture Window"/>)", CAppHotKey(5, kPrint) },
        { R"(<Hotkey name="Capture Window" vkey="0" mod="0"/>)", CAppHotKey() },
    };
    for (const Case& c : cases) {
        OwnedHotKey option(OPT_HOTKEY_WINDOW, CAppHotKey(5, kPrint), "Capture Window");
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        EXPECT_TRUE(option->ReadValueAttrs(document.first_child())) << c.xml;
        EXPECT_EQ(option->GetHotKey(), c.key) << c.xml;
    }
}

TEST(CHotKeyPropTest, ParseValueReadsKeyCodeThenFlagsInDecimal)
{
    struct Case
    {
        const char* text;
        bool read;
        CAppHotKey key;
    };
    const Case cases[] = {
        { "44|9", true, CAppHotKey(9, kPrint) },
        { "65|29", true, CAppHotKey(29, 65) },
        { " 44|9", true, CAppHotKey(9, kPrint) },
        { "44", false, CAppHotKey(1, 19) },
        { "|9", false, CAppHotKey(1, 19) },
        { "44|", false, CAppHotKey(1, 19) },
        { "44 | 9", false, CAppHotKey(1, 19) },
        { "9+2C", false, CAppHotKey(1, 19) },
    };
    for (const Case& c : cases) {
        OwnedHotKey option(OPT_HOTKEY_FULLSCREEN, CAppHotKey(1, 19));
        EXPECT_EQ(option->ParseValue(QString::fromLatin1(c.text)), c.read) << c.text;
        EXPECT_EQ(option->GetHotKey(), c.key) << c.text;
    }
}

TEST(CHotKeyPropTest, FormatValueIsTheDisplayText)
{
    OwnedHotKey option(OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint));
    EXPECT_EQ(option->FormatValue(), QStringLiteral("Ctrl+Prt scr"));
    OwnedHotKey empty(OPT_HOTKEY_RECT_AREA, CAppHotKey());
    EXPECT_EQ(empty->FormatValue(), QString());
}

TEST(CHotKeyPropTest, RestoreCommitAndModifiedWorkOnBothFields)
{
    OwnedHotKey option(OPT_HOTKEY_FULLSCREEN, CAppHotKey(1, kPrint));
    EXPECT_FALSE(option->IsModified());
    ASSERT_TRUE(option->ParseValue(QStringLiteral("44|9"))); // the flags alone differ
    EXPECT_TRUE(option->IsModified());
    option->ResetOriginalValue();
    EXPECT_EQ(option->GetHotKey(), CAppHotKey(1, kPrint));
    ASSERT_TRUE(option->ParseValue(QStringLiteral("19|1"))); // the key code alone differs
    EXPECT_TRUE(option->IsModified());
    option->CommitModifiedValue();
    EXPECT_FALSE(option->IsModified());
    option->ResetOriginalValue();
    EXPECT_EQ(option->GetHotKey(), CAppHotKey(1, 19));
}

TEST(CHotKeyPropTest, CaptureSettingsDeclareTheDefaultHotKeys)
{
    QTemporaryDir dir;
    CCapSettingsProps settings(QStringLiteral("Veltor Snapwright"), CapSettingsFactories { {}, {}, &CreateHotKeyProp });
    ASSERT_TRUE(settings.Init(
        dir.filePath(QStringLiteral("Config.xml")), QStringLiteral("Veltor Snapwright"), QStringLiteral("1.0")));
    struct Case
    {
        quint32 id;
        const char* name;
        CAppHotKey key;
    };
    const Case cases[] = {
        { OPT_HOTKEY_FULLSCREEN, "Capture Fullscreen", CAppHotKey(0x01, kPrint) },
        { OPT_HOTKEY_RECT_AREA, "Capture Rect Area", CAppHotKey(0x09, kPrint) },
        { OPT_HOTKEY_WINDOW, "Capture Window", CAppHotKey(0x05, kPrint) },
    };
    for (const Case& c : cases) {
        PropRef option(settings.FindProp(c.id));
        auto* hotKey = dynamic_cast<CHotKeyProp*>(option.get());
        ASSERT_NE(hotKey, nullptr) << c.id;
        EXPECT_EQ(hotKey->GetName(), QString::fromLatin1(c.name));
        EXPECT_EQ(hotKey->GetHotKey(), c.key) << c.id;
    }
}

class CHotKeyPropRegistrationTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Nothing registered may outlive the stand-in source.
        EXPECT_TRUE(HotKeyHookTable::instance().entries().empty());
        EXPECT_FALSE(HotKeyHookTable::instance().hasHook());
    }

    FakeKeySource m_keys;
    MessageRecorder m_window;
};

TEST_F(CHotKeyPropRegistrationTest, RegisterPutsTheKeyInTheHookTable)
{
    OwnedHotKey option(OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint));
    ASSERT_TRUE(option->Register(m_window.handle()));
    EXPECT_EQ(option->GetRegistrationMode(), CHotKeyProp::InHookTable);
    EXPECT_EQ(option->GetRegisteredWindow(), m_window.handle());
    EXPECT_EQ(option->GetLastError(), 0);
    ASSERT_EQ(HotKeyHookTable::instance().entries().size(), 1u);
    const CHotKeyParams& entry = HotKeyHookTable::instance().entries().front();
    EXPECT_EQ(entry.m_window, m_window.handle());
    EXPECT_EQ(entry.m_id, int(OPT_HOTKEY_RECT_AREA));
    EXPECT_EQ(entry.m_modifiers, platform::MOD_CONTROL);
    EXPECT_EQ(entry.m_virtualKey, kPrint);
    EXPECT_TRUE(m_keys.m_hotKeys.empty());

    // Registering again replaces the entry.
    ASSERT_TRUE(option->Register(m_window.handle()));
    EXPECT_EQ(HotKeyHookTable::instance().entries().size(), 1u);

    EXPECT_TRUE(option->Unregister());
    EXPECT_EQ(option->GetRegistrationMode(), CHotKeyProp::NotRegistered);
    EXPECT_EQ(option->GetRegisteredWindow(), platform::WindowHandle::Null);
    EXPECT_FALSE(option->Unregister()) << "nothing left to remove";
}

TEST_F(CHotKeyPropRegistrationTest, ModifierFlagsBecomeTheSystemModifierSet)
{
    struct Case
    {
        quint32 flags;
        quint32 modifiers;
    };
    const Case cases[] = {
        { 0x01, 0 },
        { 0x05, platform::MOD_SHIFT },
        { 0x09, platform::MOD_CONTROL },
        { 0x11, platform::MOD_ALT },
        { 0x1D, platform::MOD_SHIFT | platform::MOD_CONTROL | platform::MOD_ALT },
    };
    for (const Case& c : cases) {
        OwnedHotKey option(OPT_HOTKEY_WINDOW, CAppHotKey(c.flags, 0x41));
        ASSERT_TRUE(option->Register(m_window.handle()));
        EXPECT_EQ(HotKeyHookTable::instance().entries().front().m_modifiers, c.modifiers) << c.flags;
        option->Unregister();
    }
}

TEST_F(CHotKeyPropRegistrationTest, EmptyKeyRegistersNothingAndSucceeds)
{
    OwnedHotKey option(OPT_HOTKEY_WINDOW, CAppHotKey());
    EXPECT_TRUE(option->Register(m_window.handle()));
    EXPECT_EQ(option->GetRegistrationMode(), CHotKeyProp::NotRegistered);
    EXPECT_EQ(option->GetRegisteredWindow(), platform::WindowHandle::Null);
    EXPECT_EQ(m_keys.m_hooksSet, 0);
}

TEST_F(CHotKeyPropRegistrationTest, FirstRegistrationSetsTheHookAndTheLastRemovalRemovesIt)
{
    OwnedHotKey full(OPT_HOTKEY_FULLSCREEN, CAppHotKey(0x01, kPrint));
    OwnedHotKey window(OPT_HOTKEY_WINDOW, CAppHotKey(0x05, kPrint));
    OwnedHotKey area(OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint));
    for (auto* option : { full.option, window.option, area.option })
        ASSERT_TRUE(option->Register(m_window.handle()));
    EXPECT_EQ(m_keys.m_hooksSet, 1);
    // Table order is registration order.
    const auto& entries = HotKeyHookTable::instance().entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].m_id, int(OPT_HOTKEY_FULLSCREEN));
    EXPECT_EQ(entries[1].m_id, int(OPT_HOTKEY_WINDOW));
    EXPECT_EQ(entries[2].m_id, int(OPT_HOTKEY_RECT_AREA));

    full->Unregister();
    window->Unregister();
    EXPECT_EQ(m_keys.hookCount(), 1);
    area->Unregister();
    EXPECT_EQ(m_keys.hookCount(), 0);
}

TEST_F(CHotKeyPropRegistrationTest, WithoutAHookTheSystemHotKeyIsUsed)
{
    m_keys.m_canHook = false;
    OwnedHotKey option(OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint));
    ASSERT_TRUE(option->Register(m_window.handle()));
    EXPECT_EQ(option->GetRegistrationMode(), CHotKeyProp::SystemHotKey);
    ASSERT_EQ(m_keys.m_hotKeys.size(), 1u);
    EXPECT_EQ(m_keys.m_hotKeys[0].id, int(OPT_HOTKEY_RECT_AREA));
    EXPECT_EQ(m_keys.m_hotKeys[0].modifiers, platform::MOD_CONTROL | platform::MOD_NOREPEAT);
    EXPECT_EQ(m_keys.m_hotKeys[0].virtualKey, kPrint);
    EXPECT_TRUE(option->Unregister());
    EXPECT_TRUE(m_keys.m_hotKeys.empty());
}

TEST_F(CHotKeyPropRegistrationTest, RefusedSystemHotKeyKeepsTheError)
{
    m_keys.m_canHook = false;
    m_keys.m_refuseHotKeys = platform::ERROR_HOTKEY_ALREADY_REGISTERED;
    OwnedHotKey option(OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint));
    EXPECT_FALSE(option->Register(m_window.handle()));
    EXPECT_EQ(option->GetLastError(), 1409);
    EXPECT_EQ(option->GetRegistrationMode(), CHotKeyProp::NotRegistered);
    EXPECT_EQ(option->GetRegisteredWindow(), platform::WindowHandle::Null);

    // A later success clears it.
    m_keys.m_refuseHotKeys = 0;
    EXPECT_TRUE(option->Register(m_window.handle()));
    EXPECT_EQ(option->GetLastError(), 0);
    option->Unregister();
}

TEST_F(CHotKeyPropRegistrationTest, UnregisterSkipsAWindowThatIsGone)
{
    auto window = std::make_unique<MessageRecorder>();
    OwnedHotKey option(OPT_HOTKEY_RECT_AREA, CAppHotKey(0x09, kPrint));
    OwnedHotKey other(OPT_HOTKEY_FULLSCREEN, CAppHotKey(0x01, kPrint));
    ASSERT_TRUE(option->Register(window->handle()));
    ASSERT_TRUE(other->Register(m_window.handle()));
    window.reset();
    EXPECT_FALSE(option->Unregister());
    EXPECT_EQ(option->GetRegistrationMode(), CHotKeyProp::NotRegistered);
    // Its entry stays, and never fires.
    EXPECT_EQ(HotKeyHookTable::instance().entries().size(), 2u);
    m_keys.press(kPrint);
    m_keys.release(kPrint);
    other->Unregister();
    // The dead window's entry keeps the hook; it goes with the table.
    EXPECT_EQ(m_keys.hookCount(), 1);
    const platform::WindowHandle dead = HotKeyHookTable::instance().entries().front().m_window;
    HotKeyHookTable::instance().removeEntry(dead, int(OPT_HOTKEY_RECT_AREA));
}

} // namespace
