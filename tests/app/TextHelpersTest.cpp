#include "app/TextHelpers.h"

#include <gtest/gtest.h>

TEST(TextHelpersTest, ReplaceFirstNoCaseReplacesOnlyTheFirst)
{
    struct Case
    {
        const char* name;
        QString text;
        QString token;
        bool found;
        QString expected;
    };
    const Case cases[] = {
        { "any case", "run %outpath now", "%OutPath", true, "run X now" },
        { "first only", "%OutPath %OUTPATH", "%OutPath", true, "X %OUTPATH" },
        { "absent", "run", "%OutPath", false, "run" },
        { "empty token", "run", "", false, "run" },
        { "text growing in upper case before the token", QString::fromUtf8("straße %OutPath"), "%OutPath", true,
            QString::fromUtf8("straße X") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString text = c.text;
        EXPECT_EQ(ReplaceFirstNoCase(text, c.token, QStringLiteral("X")), c.found);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(TextHelpersTest, ReplaceSpacesWithUnderscores)
{
    EXPECT_EQ(ReplaceSpacesWithUnderscores(QStringLiteral("Veltor Snapwright 1.2 ")),
        QStringLiteral("Veltor_Snapwright_1.2_"));
    EXPECT_EQ(ReplaceSpacesWithUnderscores(QStringLiteral("a\tb")), QStringLiteral("a\tb"));
}

TEST(TextHelpersTest, ExpandsSetVariablesAndKeepsEverythingElse)
{
    qputenv("SW_TEXT_A", "alpha");
    qputenv("SW_TEXT_EMPTY", "");
    struct Case
    {
        const char* name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        { "one variable", "x%SW_TEXT_A%y", "xalphay" },
        { "two", "%SW_TEXT_A%%SW_TEXT_A%", "alphaalpha" },
        { "set but empty", "[%SW_TEXT_EMPTY%]", "[]" },
        { "names are case-sensitive", "%sw_text_a%", "%sw_text_a%" },
        { "unset keeps its per cent signs", "%SW_TEXT_UNSET%", "%SW_TEXT_UNSET%" },
        { "unset then set shares a sign", "%SW_TEXT_UNSET%SW_TEXT_A%", "%SW_TEXT_UNSETalpha" },
        { "template codes untouched", "Shot %m-%d-%y at %I.%M.%S %p", "Shot %m-%d-%y at %I.%M.%S %p" },
        { "double per cent", "100%%", "100%%" },
        { "lone per cent", "50% off", "50% off" },
        { "empty", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString expanded = QStringLiteral("stale");
        EXPECT_TRUE(ExpandEnvironmentVars(c.text, expanded));
        EXPECT_EQ(expanded, c.expected);
    }
    qunsetenv("SW_TEXT_A");
    qunsetenv("SW_TEXT_EMPTY");
}

TEST(TextHelpersTest, WideToAnsiIsUtf8)
{
    EXPECT_EQ(WideToAnsi(QString::fromUtf8("https://example.test/ä€")),
        QByteArray("https://example.test/\xC3\xA4\xE2\x82\xAC"));
    EXPECT_TRUE(WideToAnsi(QString()).isEmpty());
}
