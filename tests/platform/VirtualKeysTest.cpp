#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

// X keysym values, from the X protocol's keysym list.
constexpr quint32 kXkPrint = 0xFF61;
constexpr quint32 kXkPause = 0xFF13;
constexpr quint32 kXkEscape = 0xFF1B;
constexpr quint32 kXkShiftL = 0xFFE1;
constexpr quint32 kXkShiftR = 0xFFE2;
constexpr quint32 kXkControlL = 0xFFE3;
constexpr quint32 kXkAltL = 0xFFE9;
constexpr quint32 kXkSuperL = 0xFFEB;
constexpr quint32 kXkF1 = 0xFFBE;
constexpr quint32 kXkF24 = 0xFFD5;
constexpr quint32 kXkKp7 = 0xFFB7;
constexpr quint32 kXkKpEnter = 0xFF8D;
constexpr quint32 kXkPrior = 0xFF55;
constexpr quint32 kXkNumLock = 0xFF7F;

TEST(VirtualKeysTest, KeysymsMapToVirtualKeys)
{
    struct Case
    {
        quint32 keysym;
        quint32 virtualKey;
    };
    const Case cases[] = {
        { kXkPrint, platform::VK_SNAPSHOT }, { kXkPause, platform::VK_PAUSE }, { kXkEscape, platform::VK_ESCAPE },
        // Modifiers are told apart by side, as a keyboard hook reports them.
        { kXkShiftL, platform::VK_LSHIFT }, { kXkShiftR, platform::VK_RSHIFT }, { kXkControlL, platform::VK_LCONTROL },
        { kXkAltL, platform::VK_LMENU }, { kXkSuperL, platform::VK_LWIN }, { 'a', 0x41 }, { 'A', 0x41 }, { 'z', 0x5A },
        { '0', 0x30 }, { '9', 0x39 }, { kXkF1, platform::VK_F1 }, { kXkF24, platform::VK_F24 }, { kXkKp7, 0x67 },
        { kXkKpEnter, platform::VK_RETURN }, { kXkPrior, platform::VK_PRIOR }, { kXkNumLock, platform::VK_NUMLOCK },
        { 0, 0 }, { 0x20AC, 0 }, // the euro sign: no virtual key
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::virtualKeyFromKeysym(c.keysym), c.virtualKey) << std::hex << c.keysym;
}

TEST(VirtualKeysTest, VirtualKeysGiveAKeysymThatMapsBack)
{
    for (quint32 vk : { platform::VK_SNAPSHOT, platform::VK_PAUSE, platform::VK_SHIFT, platform::VK_CONTROL,
             platform::VK_MENU, 0x41u, 0x5Au, 0x35u, platform::VK_F12, platform::VK_NUMPAD0, platform::VK_HOME }) {
        const quint32 keysym = platform::keysymFromVirtualKey(vk);
        ASSERT_NE(keysym, 0u) << std::hex << vk;
        const quint32 back = platform::virtualKeyFromKeysym(keysym);
        // The generic modifiers come back as their left-hand keys.
        const quint32 expected = vk == platform::VK_SHIFT ? platform::VK_LSHIFT
            : vk == platform::VK_CONTROL                  ? platform::VK_LCONTROL
            : vk == platform::VK_MENU                     ? platform::VK_LMENU
                                                          : vk;
        EXPECT_EQ(back, expected) << std::hex << vk;
    }
    EXPECT_EQ(platform::keysymFromVirtualKey(0x41), quint32('a'));
    EXPECT_EQ(platform::keysymFromVirtualKey(0xFF), 0u);
}

TEST(VirtualKeysTest, NamesAreThoseOfAUsKeyboard)
{
    struct Case
    {
        quint32 virtualKey;
        const char* name;
    };
    const Case cases[] = {
        { platform::VK_SNAPSHOT, "Prt Scr" },
        { platform::VK_PAUSE, "Pause" },
        { platform::VK_NUMLOCK, "Num Lock" },
        { platform::VK_SCROLL, "Scroll Lock" },
        { platform::VK_CONTROL, "Ctrl" },
        { platform::VK_SHIFT, "Shift" },
        { platform::VK_MENU, "Alt" },
        { platform::VK_ESCAPE, "Esc" },
        { platform::VK_PRIOR, "Page Up" },
        { platform::VK_RETURN, "Enter" },
        { 0x41, "A" },
        { 0x37, "7" },
        { 0x74, "F5" },
        { platform::VK_F24, "F24" },
        { 0x65, "Num 5" },
        { 0xFF, "" },
        { 0, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::virtualKeyName(c.virtualKey), QString::fromLatin1(c.name)) << std::hex << c.virtualKey;
}

} // namespace
