#include "diagram/core/CDEndpointProperty.h"

#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/SmartPtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The shapes library defines the endpoint classes; this one stands in for them.
class CDEndpoint
{
public:
    explicit CDEndpoint(int type)
        : style(type)
    { }
    int style;
};

using namespace Common;

namespace {

std::shared_ptr<CDEndpoint> makeEndpoint(int type)
{
    return std::make_shared<CDEndpoint>(type);
}

// Installs the stand-in factory for one test.
class CDEndpointPropertyTest : public ::testing::Test
{
protected:
    CDEndpointPropertyTest() { CDEndpointProperty::SetEndpointFactory(&makeEndpoint); }
    ~CDEndpointPropertyTest() override { CDEndpointProperty::SetEndpointFactory(nullptr); }
};

TEST_F(CDEndpointPropertyTest, SettersTakeAnyStyleAndDropTheEndpointObject)
{
    struct Case
    {
        const char* name;
        std::function<void(CDEndpointProperty&)> set;
        int style;
    };
    const Case cases[] = {
        { "integer beyond the styles", [](CDEndpointProperty& v) { v.SetInt(40); }, 40 },
        { "long", [](CDEndpointProperty& v) { v.SetLong(-3); }, -3 },
        { "text with trailing letters", [](CDEndpointProperty& v) { v.SetText(QStringLiteral("45 px")); }, 45 },
        { "text without digits", [](CDEndpointProperty& v) { v.SetText(QStringLiteral("none")); }, 0 },
        { "variant through VT_I4", [](CDEndpointProperty& v) { v.SetValue(Variant::FromString(QStringLiteral("12"))); },
            12 },
        { "the same style again", [](CDEndpointProperty& v) { v.SetInt(3); }, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDEndpointProperty value(700, 3);
        value.SetEndpoint(CDEndpointProperty::CreateEndpoint(3));
        ASSERT_NE(value.GetEndpoint(), nullptr);
        c.set(value);
        EXPECT_EQ(value.GetInt(), c.style);
        EXPECT_EQ(value.GetText(), QString::number(c.style));
        EXPECT_EQ(value.GetEndpoint(), nullptr);
        EXPECT_EQ(value.GetId(), 700);
    }

    CDEndpointProperty value(600, 2);
    value.SetEndpoint(CDEndpointProperty::CreateEndpoint(2));
    EXPECT_THROW(value.SetValue(Variant::FromString(QStringLiteral("arrow"))), CDSPropCvtException);
    EXPECT_EQ(value.GetInt(), 2);
    EXPECT_EQ(value.GetEndpoint(), nullptr); // dropped before the conversion failed
}

TEST_F(CDEndpointPropertyTest, CopiesCarryIdAndStyleButNeverTheEndpointObject)
{
    const SmartPtr<CDEndpointProperty> value(new CDEndpointProperty(700, 5));
    value->SetEndpoint(CDEndpointProperty::CreateEndpoint(5));
    const SmartPtr<CDProperty> clone(value->Clone());
    EXPECT_TRUE(clone->IsEqual(*value));
    EXPECT_EQ(static_cast<CDEndpointProperty&>(*clone).GetEndpoint(), nullptr);
    EXPECT_FALSE(CDEndpointProperty(600, 5).IsEqual(*value)); // another id
    EXPECT_FALSE(CDEndpointProperty(700, 6).IsEqual(*value));

    // Assign keeps the object for the same style, takes another style without the id.
    CDEndpoint* object = value->GetEndpoint();
    const SmartPtr<CDEndpointProperty> sameStyle(new CDEndpointProperty(600, 5));
    value->Assign(sameStyle.Get(), 0xFFFF);
    EXPECT_EQ(value->GetEndpoint(), object);
    value->Assign(nullptr, 0xFFFF);
    EXPECT_EQ(value->GetEndpoint(), object);
    const SmartPtr<CDEndpointProperty> other(new CDEndpointProperty(600, 9));
    value->Assign(other.Get(), 0xFFFF);
    EXPECT_EQ(value->GetInt(), 9);
    EXPECT_EQ(value->GetId(), 700);
    EXPECT_EQ(value->GetEndpoint(), nullptr);
}

TEST_F(CDEndpointPropertyTest, CreateEndpointMakesStylesOneToThirtyNineAndRefusesTheRest)
{
    EXPECT_EQ(CDEndpointProperty::CreateEndpoint(0), nullptr);
    for (int style : { 1, 15, 39 }) {
        SCOPED_TRACE(style);
        const std::shared_ptr<CDEndpoint> endpoint = CDEndpointProperty::CreateEndpoint(style);
        ASSERT_NE(endpoint, nullptr);
        EXPECT_EQ(endpoint->style, style);
    }
    EXPECT_THROW((void)CDEndpointProperty::CreateEndpoint(40), CDSPropCvtException);
    EXPECT_THROW((void)CDEndpointProperty::CreateEndpoint(-1), CDSPropCvtException);
    CDEndpointProperty::SetEndpointFactory(nullptr);
    EXPECT_EQ(CDEndpointProperty::CreateEndpoint(1), nullptr); // nothing installed yet
}

} // namespace
