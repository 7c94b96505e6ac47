#include "app/settings/CAppProp.h"

#include "app/settings/CBoolProp.h"
#include "app/settings/CPropsProvider.h"
#include "app/settings/IPropListView.h"
#include "app/settings/PropText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Options without a provider, released at the end of the test.
struct OptionDeleter
{
    void operator()(CAppProp* option) const { option->Release(); }
};
using OptionPtr = std::unique_ptr<CAppProp, OptionDeleter>;

OptionPtr makeOption(const PropValue& value)
{
    return OptionPtr(new CAppProp(nullptr, QStringLiteral("Option"), 1, value));
}

struct FormatCase
{
    const char* name;
    PropValue value;
    const char* text;
};

TEST(CAppPropTest, FormatsEachValueKind)
{
    const FormatCase cases[] = {
        { "I2 negative", PropValue::fromI2(-12), "-12" },
        { "I4", PropValue::fromI4(2147483647), "2147483647" },
        { "Int", PropValue::fromInt(-2147483647 - 1), "-2147483648" },
        { "R4 six decimals", PropValue::fromR4(0.5f), "0.500000" },
        { "R8 six decimals", PropValue::fromR8(-1234.5678909), "-1234.567891" },
        { "R8 large", PropValue::fromR8(1e20), "100000000000000000000.000000" },
        { "text", PropValue::fromText(QStringLiteral("Grüße & <x>")), "Grüße & <x>" },
        { "bool true", PropValue::fromBool(true), "Yes" },
        { "bool false", PropValue::fromBool(false), "No" },
        { "UI1 character", PropValue::fromUI1('A'), "A" },
        { "UI1 zero", PropValue::fromUI1(0), "" },
        { "UI2", PropValue::fromUI2(65535), "65535" },
        { "UI4", PropValue::fromUI4(4294967295u), "4294967295" },
        { "UInt", PropValue::fromUInt(3000000000u), "3000000000" },
        { "empty", PropValue(), "*** error ***" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeOption(c.value)->FormatValue(), QString::fromUtf8(c.text));
    }
}

struct ParseCase
{
    const char* name;
    PropValue initial;
    const char* text;
    bool parsed;
    const char* formatted; // FormatValue afterwards
};

TEST(CAppPropTest, ParsesTextIntoTheCurrentKind)
{
    const ParseCase cases[] = {
        { "int with blanks and sign", PropValue::fromInt(1), "  -42", true, "-42" },
        { "int digits then letters", PropValue::fromInt(1), "17px", true, "17" },
        { "int letters only", PropValue::fromInt(1), "abc", true, "0" },
        { "int plus sign", PropValue::fromInt(1), "+8", true, "8" },
        { "int saturates", PropValue::fromI4(1), "99999999999", true, "2147483647" },
        { "int saturates low", PropValue::fromInt(1), "-99999999999", true, "-2147483648" },
        { "I2 truncates", PropValue::fromI2(1), "40000", true, "-25536" },
        { "UI4 negative wraps", PropValue::fromUI4(1), "-1", true, "4294967295" },
        { "real trimmed", PropValue::fromR8(1), "  2.25  ", true, "2.250000" },
        { "real empty", PropValue::fromR8(1), "   ", true, "0.000000" },
        { "real prefix", PropValue::fromR8(1), "3.5kg", true, "3.500000" },
        { "real exponent", PropValue::fromR8(1), "-1e3", true, "-1000.000000" },
        { "real nothing", PropValue::fromR8(1), "x1", true, "0.000000" },
        { "real comma is no decimal point", PropValue::fromR8(1), "0,5", true, "0.000000" },
        { "R4 rounds to single", PropValue::fromR4(1), "0.1", true, "0.100000" },
        { "text", PropValue::fromText({}), " as is ", true, " as is " },
        { "bool Yes", PropValue::fromBool(false), "Yes", true, "Yes" },
        { "bool trailing blanks", PropValue::fromBool(false), "Yes  ", true, "Yes" },
        { "bool leading blank", PropValue::fromBool(true), " Yes", true, "No" },
        { "bool lower case", PropValue::fromBool(true), "yes", true, "No" },
        { "bool other", PropValue::fromBool(true), "true", true, "No" },
        { "UI1 first character", PropValue::fromUI1('x'), "QZ", true, "Q" },
        { "UI1 empty", PropValue::fromUI1('x'), "", true, "" },
        { "empty kind fails", PropValue(), "5", false, "*** error ***" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OptionPtr option = makeOption(c.initial);
        EXPECT_EQ(option->ParseValue(QString::fromUtf8(c.text)), c.parsed);
        EXPECT_EQ(option->FormatValue(), QString::fromUtf8(c.formatted));
    }
}

TEST(CAppPropTest, BooleanAttributeReadsByItsFirstCharacter)
{
    struct Case
    {
        const char* xml;
        bool initial;
        bool expected;
    };
    const Case cases[] = {
        { R"(<Param name="Option" value="1"/>)", false, true },
        { R"(<Param name="Option" value="true"/>)", false, true },
        { R"(<Param name="Option" value="True"/>)", false, true },
        { R"(<Param name="Option" value="yes"/>)", false, true },
        { R"(<Param name="Option" value="Y"/>)", false, true },
        { R"(<Param name="Option" value="0"/>)", true, false },
        { R"(<Param name="Option" value="No"/>)", true, false },
        { R"(<Param name="Option" value=" yes"/>)", true, false },
        { R"(<Param name="Option" value=""/>)", true, false },
        { R"(<Param name="Option"/>)", true, true },
        { R"(<Param name="Option"/>)", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        OptionPtr option = makeOption(PropValue::fromBool(c.initial));
        EXPECT_TRUE(option->ReadXml(nullptr, document));
        EXPECT_EQ(option->GetBool(), c.expected);
    }
}

TEST(CAppPropTest, GetIntConvertsEveryKind)
{
    const std::pair<PropValue, int> cases[] = {
        { PropValue::fromI2(-5), -5 },
        { PropValue::fromI4(7), 7 },
        { PropValue::fromInt(8), 8 },
        { PropValue::fromR4(-2.75f), -2 },
        { PropValue::fromR8(3.99), 3 },
        { PropValue::fromR8(1e30), 0 },
        { PropValue::fromBool(true), 1 },
        { PropValue::fromUI1(200), 200 },
        { PropValue::fromUI2(65535), 65535 },
        { PropValue::fromUInt(12), 12 },
        { PropValue::fromText(QStringLiteral("12")), 0 },
        { PropValue(), 0 },
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(makeOption(value)->FormatValue().toStdString());
        EXPECT_EQ(makeOption(value)->GetInt(), expected);
    }
}

TEST(CAppPropTest, SetValueIgnoresAnotherKindAndAcceptsAnyKindWhenEmpty)
{
    OptionPtr option = makeOption(PropValue::fromI4(1));
    option->SetInt(5);
    EXPECT_EQ(option->GetValue(), PropValue::fromI4(1));
    option->SetLong(5);
    EXPECT_EQ(option->GetValue(), PropValue::fromI4(5));
    option->SetText(QStringLiteral("5"));
    EXPECT_EQ(option->GetValue(), PropValue::fromI4(5));

    OptionPtr untyped = makeOption(PropValue());
    untyped->SetText(QStringLiteral("now text"));
    EXPECT_EQ(untyped->FormatValue(), QStringLiteral("now text"));
}

TEST(CAppPropTest, IsOptionSelectedComparesTheCurrentChoiceWithoutCase)
{
    OptionPtr option = makeOption(PropValue::fromText(QStringLiteral("Fast")));
    option->AddOption(QStringLiteral("Fast"));
    option->AddOption(QStringLiteral("Slow"));
    EXPECT_TRUE(option->IsOptionSelected(QStringLiteral("FAST")));
    EXPECT_FALSE(option->IsOptionSelected(QStringLiteral("Slow")));
    option->SetText(QStringLiteral("Other"));
    EXPECT_FALSE(option->IsOptionSelected(QStringLiteral("Other"))) << "a value that is no choice selects nothing";
}

TEST(CAppPropTest, ClampValueKeepsSpinValuesInRangeAndNotifiesOnChange)
{
    CPropsProvider provider;
    auto* option = new CAppProp(&provider, QStringLiteral("Delay"), 7, PropValue::fromInt(3));
    option->EnableSpinControl(true, 0, 10);
    auto* group = new CAppProp(&provider, QStringLiteral("G"), 8, PropValue());
    ASSERT_TRUE(provider.AddProp(group));
    ASSERT_TRUE(provider.AddProp(option, group));

    EXPECT_TRUE(option->ClampValue(QStringLiteral("3")));
    EXPECT_FALSE(provider.IsDirty()) << "the same text is no change";
    EXPECT_TRUE(option->ClampValue(QStringLiteral("25")));
    EXPECT_EQ(option->GetInt(), 10);
    EXPECT_TRUE(provider.IsDirty());
    EXPECT_TRUE(option->ClampValue(QStringLiteral("-4")));
    EXPECT_EQ(option->GetInt(), 0);
}

TEST(CAppPropTest, ListOfSubItemsShowsTheirTextsJoined)
{
    CPropsProvider provider;
    auto* group = new CBoolGroupProp(&provider, QStringLiteral("G"), 1, true);
    ASSERT_TRUE(provider.AddProp(group));
    provider.AddProp(new CAppProp(&provider, QStringLiteral("A"), 2, PropValue::fromInt(4)), group);
    provider.AddProp(new CAppProp(&provider, QStringLiteral("B"), 3, PropValue::fromText(QStringLiteral("x"))), group);
    EXPECT_EQ(group->FormatValue(), QStringLiteral("Yes")) << "a boolean group shows its own value";

    // A plain option whose value is its sub-items' list.
    class ListOption : public CAppProp
    {
    public:
        ListOption(CPropsProvider* provider)
            : CAppProp(provider, QStringLiteral("L"), 10, PropValue())
        {
            SetValueList(true);
        }
    };
    auto* list = new ListOption(&provider);
    provider.AddProp(list, group);
    provider.AddProp(new CAppProp(&provider, QStringLiteral("C"), 11, PropValue::fromInt(1)), list);
    provider.AddProp(new CAppProp(&provider, QStringLiteral("D"), 12, PropValue::fromBool(false)), list);
    EXPECT_EQ(list->FormatValue(), QStringLiteral("1, No"));
    EXPECT_FALSE(list->ClampValue(QStringLiteral("x")));
}

TEST(CAppPropTest, BooleanGroupWithoutExpandedAttributeFollowsItsValue)
{
    for (const bool on : { true, false }) {
        SCOPED_TRACE(on);
        CPropsProvider provider;
        auto* group = new CBoolGroupProp(&provider, QStringLiteral("G"), 1, !on);
        ASSERT_TRUE(provider.AddProp(group));
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(on ? R"(<Param name="g" value="Yes"/>)" : R"(<Param name="g" value="No"/>)"));
        EXPECT_TRUE(group->ReadXml(&provider, document));
        provider.AfterLoad(false);
        EXPECT_EQ(group->GetBool(), on);
        EXPECT_EQ(group->IsExpanded(), on);

        pugi::xml_document written;
        group->WriteXml(&provider, written);
        EXPECT_STREQ(written.first_child().attribute("exp").value(), on ? "yes" : "no");
    }
}

TEST(CAppPropTest, NumberTextsIgnoreTheLocale)
{
    const std::pair<double, const char*> general[] = {
        { 0.5, "0.5" },
        { 12.0, "12" },
        { 1e6, "1e+06" },
        { 123456.0, "123456" },
        { 1234567.0, "1.23457e+06" },
        { 0.0001, "0.0001" },
        { 0.00001, "1e-05" },
        { -2.5, "-2.5" },
    };
    for (const auto& [value, text] : general) {
        SCOPED_TRACE(text);
        EXPECT_EQ(proptext::formatGeneral(value), QString::fromLatin1(text));
    }
    EXPECT_EQ(proptext::formatFixed(0.5), QStringLiteral("0.500000"));
    EXPECT_DOUBLE_EQ(proptext::parseLeadingReal(u"2.5"), 2.5);
}

} // namespace
