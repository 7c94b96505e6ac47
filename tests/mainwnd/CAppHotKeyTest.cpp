#include "mainwnd/CAppHotKey.h"

#include <gtest/gtest.h>

namespace {

TEST(CAppHotKeyTest, DisplayTextNamesModifiersInOrderThenTheKey)
{
    struct Case
    {
        quint32 modifiers;
        quint32 key;
        const char* text;
    };
    const Case cases[] = {
        { 0x00, 0x00, "" },
        { 0x01, 0x2C, "Prt scr" },
        { 0x09, 0x2C, "Ctrl+Prt scr" },
        { 0x05, 0x2C, "Shift+Prt scr" },
        { 0x1D, 0x41, "Ctrl+Shift+Alt+A" },
        { 0x11, 0x74, "Alt+F5" },
        { 0x01, 0x13, "Pause" },
        { 0x01, 0x90, "Num lock" },
        { 0x01, 0x91, "Scroll lock" },
        { 0x01, 0x21, "Page up" },
        { 0x01, 0x65, "Num 5" },
        { 0x0D, 0x1B, "Ctrl+Shift+Esc" },
        // Without flag 0x01 the key is not named: the text ends with "+".
        { 0x08, 0x41, "Ctrl+" },
        { 0x14, 0x00, "Shift+Alt+" },
    };
    for (const Case& c : cases) {
        CAppHotKey key(c.modifiers, c.key);
        EXPECT_EQ(key.GetDisplayText(), QString::fromLatin1(c.text)) << c.modifiers << " " << c.key;
    }
}

TEST(CAppHotKeyTest, DisplayTextWithoutKeyFlagClearsTheKeyCode)
{
    CAppHotKey key(0x08, 0x41);
    (void)key.GetDisplayText();
    EXPECT_EQ(key.GetVirtualKey(), 0u);
    EXPECT_EQ(key.GetModifiers(), 0x08u);
}

TEST(CAppHotKeyTest, ToStringIsFlagsPlusKeyInUpperCaseHex)
{
    EXPECT_EQ(CAppHotKey(0x01, 0x2C).ToString(), QStringLiteral("1+2C"));
    EXPECT_EQ(CAppHotKey(0x09, 0x2C).ToString(), QStringLiteral("9+2C"));
    EXPECT_EQ(CAppHotKey(0x1D, 0x7B).ToString(), QStringLiteral("1D+7B"));
    EXPECT_EQ(CAppHotKey().ToString(), QStringLiteral("0+0"));
}

TEST(CAppHotKeyTest, FromStringReadsBothNumbersOrChangesNothing)
{
    struct Case
    {
        const char* text;
        bool read;
        quint32 modifiers;
        quint32 key;
        const char* textAfter;
    };
    // Unread texts leave the key at 5+41.
    const Case cases[] = {
        { "9 + 2c", true, 0x09, 0x2C, "9+2c" },
        { "1D+7B", true, 0x1D, 0x7B, "1D+7B" },
        { " 1\t+ 2C ", true, 0x01, 0x2C, "1+2C" },
        { "0x9+0x2C", true, 0x09, 0x2C, "0x9+0x2C" },
        { "9+2Cjunk", true, 0x09, 0x2C, "9+2Cjunk" },
        { "", false, 0x05, 0x41, "" },
        { "9", false, 0x05, 0x41, "9" },
        { "9+", false, 0x05, 0x41, "9+" },
        { "+2C", false, 0x05, 0x41, "+2C" },
        { "g+1", false, 0x05, 0x41, "g+1" },
        { "9|2C", false, 0x05, 0x41, "9|2C" },
    };
    for (const Case& c : cases) {
        CAppHotKey key(0x05, 0x41);
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(key.FromString(text), c.read) << c.text;
        EXPECT_EQ(key, CAppHotKey(c.modifiers, c.key)) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.textAfter)) << c.text;
    }
}

TEST(CAppHotKeyTest, ToStringAndFromStringRoundTrip)
{
    for (const CAppHotKey& original : { CAppHotKey(0x01, 0x2C), CAppHotKey(0x1D, 0x87), CAppHotKey() }) {
        QString text = original.ToString();
        CAppHotKey read(0x05, 0x41);
        ASSERT_TRUE(read.FromString(text));
        EXPECT_EQ(read, original);
    }
}

} // namespace
