#include "app/HashMessageText.h"

#include <gtest/gtest.h>

namespace {

struct HashCase
{
    const char* name;
    QString text;
    quint32 hash;
};

// Worked out by hand: byte k is rotated left by 5k mod 32 and xored in.
TEST(HashMessageTextTest, MatchesHandWorkedValues)
{
    // "ABCDEFG": the bytes of G (k = 12, shift 60 mod 32 = 28) wrap round the top.
    const quint32 abcdefg = 0x41u ^ (0x42u << 10) ^ (0x43u << 20) ^ ((0x44u << 30) | (0x44u >> 2)) ^ (0x45u << 8) ^
                            (0x46u << 18) ^ ((0x47u << 28) | (0x47u >> 4));
    const HashCase cases[] = {
        {"empty", QString(), 0u},
        {"one character", QStringLiteral("A"), 0x41u},
        {"two characters", QStringLiteral("AB"), 0x10841u},
        {"high byte counts", QString(QChar(0x0141)), 0x41u ^ (0x01u << 5)},
        {"rotation wraps at shift 28", QStringLiteral("ABCDEFG"), abcdefg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HashMessageText(c.text), c.hash);
    }
}

TEST(HashMessageTextTest, StopsAtEmbeddedZero)
{
    EXPECT_EQ(HashMessageText(QStringLiteral("AB") + QChar(0) + QStringLiteral("C")), 0x10841u);
}

TEST(HashMessageTextTest, FormatTextNotFormattedMessageIdentifiesMessage)
{
    const QString format = QStringLiteral("Could not save %s");
    EXPECT_EQ(HashMessageText(format), HashMessageText(QStringLiteral("Could not save %s")));
    EXPECT_NE(HashMessageText(format), HashMessageText(QStringLiteral("Could not save a.png")));
}

} // namespace
