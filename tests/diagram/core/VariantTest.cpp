#include "diagram/core/Variant.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Common;

namespace {

struct Conversion
{
    const char* what;
    Variant from;
    VARTYPE to;
    Variant expected;
};

void PrintTo(const Conversion& c, std::ostream* os) { *os << c.what; }

class VariantConvertsTest : public testing::TestWithParam<Conversion>
{
};

TEST_P(VariantConvertsTest, GivesTheValueOfTheTargetType)
{
    Variant value = GetParam().from;
    ASSERT_TRUE(value.ChangeType(GetParam().to));
    EXPECT_EQ(value.Type(), GetParam().to);
    EXPECT_EQ(value, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(VariantTest, VariantConvertsTest,
    testing::Values(
        // Numbers to text: plain decimal, no group separators, the automation true is -1.
        Conversion { "all bits set as I4", Variant::FromI4(static_cast<qint32>(0xFFFFFFFFu)), VT_BSTR,
            Variant::FromString("-1") },
        Conversion { "all bits set as UI4", Variant::FromUI4(0xFFFFFFFFu), VT_BSTR, Variant::FromString("4294967295") },
        Conversion { "negative I2", Variant::FromI2(-5), VT_BSTR, Variant::FromString("-5") },
        Conversion { "large I4", Variant::FromI4(1234567), VT_BSTR, Variant::FromString("1234567") },
        Conversion { "true", Variant::FromBool(true), VT_BSTR, Variant::FromString("-1") },
        Conversion { "false", Variant::FromBool(false), VT_BSTR, Variant::FromString("0") },
        Conversion { "R8 with a point", Variant::FromR8(1234.5), VT_BSTR, Variant::FromString("1234.5") },
        Conversion { "empty", Variant(), VT_BSTR, Variant::FromString(QString()) },
        // Text to Boolean: the English words in any case, or a number.
        Conversion { "lower-case true", Variant::FromString("true"), VT_BOOL, Variant::FromBool(true) },
        Conversion { "upper-case TRUE with blanks", Variant::FromString(" TRUE "), VT_BOOL, Variant::FromBool(true) },
        Conversion { "False", Variant::FromString("False"), VT_BOOL, Variant::FromBool(false) },
        Conversion { "zero text", Variant::FromString("0"), VT_BOOL, Variant::FromBool(false) },
        Conversion { "non-zero text", Variant::FromString("2"), VT_BOOL, Variant::FromBool(true) },
        // Numbers to Boolean: any non-zero value is -1.
        Conversion { "I4 7", Variant::FromI4(7), VT_BOOL, Variant::FromBool(true) },
        Conversion { "I4 0", Variant::FromI4(0), VT_BOOL, Variant::FromBool(false) },
        Conversion { "R8 0.5", Variant::FromR8(0.5), VT_BOOL, Variant::FromBool(true) },
        // Text to integers: blanks, a sign and decimal digits.
        Conversion { "blanks around", Variant::FromString(" 12 "), VT_I4, Variant::FromI4(12) },
        Conversion { "minus sign", Variant::FromString("-7"), VT_I4, Variant::FromI4(-7) },
        Conversion { "plus sign", Variant::FromString("+3"), VT_I4, Variant::FromI4(3) },
        Conversion { "I4 maximum", Variant::FromString("2147483647"), VT_I4, Variant::FromI4(2147483647) },
        Conversion { "UI4 maximum", Variant::FromString("4294967295"), VT_UI4, Variant::FromUI4(0xFFFFFFFFu) },
        Conversion { "text to R8", Variant::FromString("2.25"), VT_R8, Variant::FromR8(2.25) },
        // Between numbers, inside the target's range; reals round half to even.
        Conversion { "VT_INT to I4", Variant::FromInt(-9), VT_I4, Variant::FromI4(-9) },
        Conversion { "UI1 maximum", Variant::FromI4(255), VT_UI1, Variant::FromUI1(255) },
        Conversion { "I1 minimum", Variant::FromI4(-128), VT_I1, Variant::FromI1(-128) },
        Conversion { "true to I4", Variant::FromBool(true), VT_I4, Variant::FromI4(-1) },
        Conversion { "2.5 to I4", Variant::FromR8(2.5), VT_I4, Variant::FromI4(2) },
        Conversion { "3.5 to I4", Variant::FromR8(3.5), VT_I4, Variant::FromI4(4) },
        Conversion { "-2.5 to I4", Variant::FromR8(-2.5), VT_I4, Variant::FromI4(-2) },
        Conversion { "2.6 to I2", Variant::FromR4(2.6f), VT_I2, Variant::FromI2(3) },
        Conversion { "I4 to R8", Variant::FromI4(-3), VT_R8, Variant::FromR8(-3.0) },
        Conversion { "R8 to R4", Variant::FromR8(0.5), VT_R4, Variant::FromR4(0.5f) },
        Conversion { "empty to I4", Variant(), VT_I4, Variant::FromI4(0) }));

struct Refusal
{
    const char* what;
    Variant from;
    VARTYPE to;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class VariantRefusesTest : public testing::TestWithParam<Refusal>
{
};

TEST_P(VariantRefusesTest, FailsAndKeepsTheValue)
{
    Variant value = GetParam().from;
    EXPECT_FALSE(value.ChangeType(GetParam().to));
    EXPECT_EQ(value, GetParam().from);
}

INSTANTIATE_TEST_SUITE_P(VariantTest, VariantRefusesTest,
    testing::Values(
        // Only the English words: the program's texts are read in one fixed locale.
        Refusal { "German yes", Variant::FromString("Ja"), VT_BOOL },
        Refusal { "yes", Variant::FromString("yes"), VT_BOOL },
        Refusal { "empty text to Boolean", Variant::FromString(""), VT_BOOL },
        Refusal { "word to I4", Variant::FromString("Ja"), VT_I4 },
        Refusal { "empty text to I4", Variant::FromString(""), VT_I4 },
        Refusal { "trailing letters", Variant::FromString("12abc"), VT_I4 },
        Refusal { "group separator", Variant::FromString("1,234"), VT_I4 },
        Refusal { "decimal comma", Variant::FromString("2,5"), VT_R8 },
        Refusal { "I4 overflow in text", Variant::FromString("2147483648"), VT_I4 },
        Refusal { "negative text to UI4", Variant::FromString("-1"), VT_UI4 },
        Refusal { "UI4 above I4", Variant::FromUI4(0xFFFFFFFFu), VT_I4 },
        Refusal { "negative to UI4", Variant::FromI4(-1), VT_UI4 },
        Refusal { "300 to UI1", Variant::FromI4(300), VT_UI1 },
        Refusal { "-129 to I1", Variant::FromI4(-129), VT_I1 },
        Refusal { "70000 to I2", Variant::FromI4(70000), VT_I2 },
        Refusal { "huge real to I4", Variant::FromR8(1e12), VT_I4 },
        Refusal { "huge real to R4", Variant::FromR8(1e300), VT_R4 },
        Refusal { "anything to empty", Variant::FromI4(1), VT_EMPTY }));

TEST(VariantTest, TypeNumbersAreTheAutomationOnes)
{
    // Archives and descriptor tables store these numbers.
    EXPECT_EQ(VT_EMPTY, 0);
    EXPECT_EQ(VT_I2, 2);
    EXPECT_EQ(VT_I4, 3);
    EXPECT_EQ(VT_R4, 4);
    EXPECT_EQ(VT_R8, 5);
    EXPECT_EQ(VT_BSTR, 8);
    EXPECT_EQ(VT_BOOL, 11);
    EXPECT_EQ(VT_I1, 16);
    EXPECT_EQ(VT_UI1, 17);
    EXPECT_EQ(VT_UI2, 18);
    EXPECT_EQ(VT_UI4, 19);
    EXPECT_EQ(VT_INT, 22);
    EXPECT_EQ(Variant::FromBool(true).Integer(), -1);
}

TEST(VariantTest, EqualityNeedsTheSameType)
{
    EXPECT_EQ(Variant::FromI4(5), Variant::FromI4(5));
    EXPECT_NE(Variant::FromI4(5), Variant::FromInt(5));
    EXPECT_NE(Variant::FromI4(5), Variant::FromUI4(5));
    EXPECT_NE(Variant::FromI4(5), Variant::FromI4(6));
    EXPECT_NE(Variant::FromString("a"), Variant::FromString("b"));
}

TEST(VariantTest, ConvertingToItsOwnTypeKeepsTheValue)
{
    Variant value = Variant::FromString(" 12 ");
    EXPECT_TRUE(value.ChangeType(VT_BSTR));
    EXPECT_EQ(value.Text(), " 12 ");
}

} // namespace
