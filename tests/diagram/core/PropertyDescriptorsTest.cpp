#include "diagram/core/CProperty.h"
#include "diagram/core/CPropertyContainer.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/PropertyTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Common;

namespace {

// A container whose values are not members, as components and property sets are: it
// registers table rows and keeps its values in a map.
class ValueMapContainer : public CRefCountImpl<>, public CPropertyContainer<ValueMapContainer>
{
public:
    static inline std::vector<int> s_ids;

    static CPropertyClassMap<ValueMapContainer>& PropertyMap()
    {
        static CPropertyClassMap<ValueMapContainer> map;
        return map;
    }

    ValueMapContainer()
    {
        auto& map = PropertyMap();
        RegisterOnce(
            map.registered,
            [&map] {
                CPropertyRegistration run(map.descriptors);
                for (const int id : s_ids) {
                    if (!run.Add(id))
                        return false;
                }
                return true;
            },
            [&map] { map.Clear(); });
    }

    bool QueryGuid(const Guid&, void** facet) override
    {
        *facet = nullptr;
        return false;
    }

    bool GetValue(int id, Variant* value) const override
    {
        const auto it = m_values.find(id);
        if (it == m_values.end())
            return false;
        *value = it->second;
        return true;
    }
    bool SetValue(int id, const Variant& value) override
    {
        if (!m_values.contains(id))
            return false;
        m_values[id] = value;
        return true;
    }
    [[nodiscard]] bool HasValue(int id) const override { return m_values.contains(id); }
    bool GetDWordValue(int, quint32*) const override { return false; }
    bool GetLongValue(int, qint32*) const override { return false; }
    bool GetIntValue(int, int*) const override { return false; }
    bool GetStringValue(int, QString*) const override { return false; }
    bool SetDWordValue(int, quint32) override { return false; }
    bool SetLongValue(int, qint32) override { return false; }
    bool SetIntValue(int, int) override { return false; }
    bool SetStringValue(int, const QString&) override { return false; }

    std::map<int, Variant> m_values;
};

struct RowCase
{
    int id;
    const char* name;
    const char* description;
    VARTYPE type;
    quint32 flags;
    int category;
    int firstItemCount; // items of the enumeration, 0 for none
};

// Rows picked for their odd texts and flags words, worked out from the property table.
const RowCase kRowCases[] = {
    { PROP_SHADOW, "Shadow", "Sets the values that determine the shadow properties of a component.", VT_EMPTY, 0x10, 8,
        0 },
    { PROP_SHADOW_STYLE, "Shadow Style", "Sets a value which determines a shadow's style.", VT_I4, 8, 8, 2 },
    { PROP_SHADOW_VERT_OFFSET, "Sahdow Vert. Offset", "Sets a value which determines a shadow's vertical offset.",
        VT_I4, 1, 8, 0 },
    { PROP_FILL_COLOR, "Fill Color", "Sets a value which determines a component's fill color.", VT_UI4, 2, 4, 0 },
    { PROP_FONT_FACE, "Font", "Sets a value which determines the type of the font.", VT_BSTR, 1, 9, 0 },
    { PROP_FONT_ITALIC, "Italic", "Sets a value which determines if a font is italic.", VT_I4, 8, 9, 0 },
    { PROP_FONT_HEIGHT, "Height", "Sets a value which determines the height of the font.", VT_I4, 0x1000001, 9, 0 },
    { PROP_CAN_CONTAIN, "CanContain", "Sets a value that determines if a component can contain other components.",
        VT_I4, 0x1000008, 7, 2 },
    { PROP_LINE_ORIENTATION, "Line Orientation",
        "Sets the values that determine the line orientation properties of a component.", VT_EMPTY, 0x10, 6, 0 },
    { PROP_TRANSPARENT, "Transparent", "Sets a value which determines if a transparency is enabled for a component.",
        VT_I4, 0x2000008, 3, 2 },
    { PROP_TRANSPARENCY_COLOR, "TransparencyColor",
        "Sets a value which determines the transparency color of the image component.", VT_UI4, 0x2000002, 3, 0 },
    { PROP_TYPE, "Type", "Sets a value that describes the component's type.", VT_BSTR, 0x5000001, 2, 0 },
    { PROP_STYLE, "Style", "Sets a style which determines a object's properties.", VT_BSTR, 0x3000001, 0, 0 },
    { PROP_VISIBLE, "Visible", "Sets a value that determines if a componet is visible.", VT_I4, 8, 2, 2 },
    { PROP_FOLLOW_CONNECTION, "FollowConnection",
        "Sets a value which determines if a link follows it's anchor component.", VT_I4, 8, 0, 2 },
    { PROP_SOURCE_ENDPOINT, "Source Endpoint", "Sets a value which determines a line's source endpoint.", VT_I4, 8, 5,
        40 },
    { PROP_CONTROL_POINT, "ControlPoint", "Sets a value that determines orientation of a control point.", VT_I4, 8, 6,
        9 },
    { PROP_HORZ_CONSTRAINT, "HorzConstraint",
        "Sets a value that determines the horizontal resize behaviour of a component.", VT_I4, 8, 10, 3 },
    { PROP_ATTACH_AT_PERIMETER, "Attach At Perimeter",
        "Sets the values that determine the preferred perimeter connections.", VT_I4, 8, 0, 7 },
    { PROP_HYPERLINK, "Hyperlink",
        "Sets a value that lets you associate another drawing, web page, or document with an object or text in your "
        "drawing",
        VT_BSTR, 1, 2, 0 },
};

} // namespace

TEST(PropertyTableTest, RegisteredRowsCarryTheirTextsFlagsAndCategories)
{
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.name);
        CPropertyDescriptorMap map;
        CPropertyRegistration run(map);
        ASSERT_TRUE(run.Add(c.id));
        const IProperty& descriptor = *map.at(c.id);
        EXPECT_EQ(descriptor.GetId(), c.id);
        EXPECT_EQ(descriptor.GetName().toStdString(), c.name);
        EXPECT_EQ(descriptor.GetDescription().toStdString(), c.description);
        EXPECT_EQ(descriptor.GetType(), c.type);
        EXPECT_EQ(descriptor.GetFlags(), c.flags);
        EXPECT_EQ(descriptor.GetCategory(), c.category);
        const SmartPtr<IEnumeration> enumeration = descriptor.GetEnumeration();
        EXPECT_EQ(enumeration ? enumeration->GetCount() : 0, c.firstItemCount);
    }
}

TEST(PropertyTableTest, EveryIdWithADescriptorHasItsTextsAndTheModelValuesHaveNone)
{
    EXPECT_EQ(PropertyRows().size(), 77u);
    for (const PropertyRow& row : PropertyRows()) {
        SCOPED_TRACE(row.id);
        CPropertyDescriptorMap map;
        EXPECT_TRUE(CPropertyRegistration(map).Add(row.id));
    }
    EXPECT_EQ(FindPropertyRow(PROP_EDIT_MODE), nullptr);
    EXPECT_EQ(FindPropertyRow(PROP_PAGE_COLOR), nullptr);
    EXPECT_EQ(FindPropertyRow(71), nullptr); // the orientation's empty sub-id has no descriptor
}

TEST(PropertyTableTest, ARegistrationRunSharesOneEnumerationPerKind)
{
    CPropertyDescriptorMap map;
    CPropertyRegistration run(map);
    ASSERT_TRUE(run.Add(PROP_READONLY, 1));
    ASSERT_TRUE(run.Add(PROP_CAN_SELECT, 2));
    ASSERT_TRUE(run.Add(PROP_SHADOW_STYLE, 3));
    EXPECT_EQ(map.at(1)->GetEnumeration(), map.at(2)->GetEnumeration());
    EXPECT_NE(map.at(1)->GetEnumeration(), map.at(3)->GetEnumeration());
    EXPECT_EQ(map.at(2)->GetId(), 2); // a composite's members are keyed by sub-id
}

TEST(PropertyTableTest, TextRegistrationsShareTheirEnumerationsUntilFreed)
{
    CPropertyDescriptorMap first;
    CPropertyDescriptorMap second;
    CPropertyDescriptorMap own;
    ASSERT_TRUE(CPropertyRegistration(first, TextEnumerations::Shared).Add(PROP_READONLY));
    ASSERT_TRUE(CPropertyRegistration(second, TextEnumerations::Shared).Add(PROP_READONLY));
    ASSERT_TRUE(CPropertyRegistration(own).Add(PROP_READONLY));
    const SmartPtr<IEnumeration> shared = first.at(PROP_READONLY)->GetEnumeration();
    EXPECT_EQ(second.at(PROP_READONLY)->GetEnumeration(), shared);
    EXPECT_NE(own.at(PROP_READONLY)->GetEnumeration(), shared);
    EXPECT_EQ(SharedTextEnumeration(EnumerationKind::Bool), shared.Get());
    EXPECT_EQ(SharedTextEnumeration(EnumerationKind::LineStyle), nullptr);

    FreeTextEnumerations();
    // The descriptors keep what they hold; a later text registration gets new ones.
    EXPECT_EQ(first.at(PROP_READONLY)->GetEnumeration()->GetCount(), 2);
    CPropertyDescriptorMap later;
    ASSERT_TRUE(CPropertyRegistration(later, TextEnumerations::Shared).Add(PROP_READONLY));
    EXPECT_NE(later.at(PROP_READONLY)->GetEnumeration(), shared);
    EXPECT_NE(SharedTextEnumeration(EnumerationKind::HAlign), SharedTextEnumeration(EnumerationKind::VAlign));
    FreeTextEnumerations();
}

TEST(PropertyTableTest, AddingAnIdAgainKeepsOnlyTheLaterDescriptor)
{
    CPropertyDescriptorMap map;
    ASSERT_TRUE(AddProperty(map, 7, 11316, 11317, VT_I4, 8, nullptr, 2));
    ASSERT_TRUE(AddProperty(map, 7, 11302, 11303, VT_BSTR, 0x5000001, nullptr, 4));
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(7)->GetName(), QStringLiteral("Type"));
    EXPECT_EQ(map.at(7)->GetFlags(), 0x5000001u);
    EXPECT_EQ(map.at(7)->GetCategory(), 4);
}

TEST(PropertyTableTest, AMissingTextAddsNothing)
{
    CPropertyDescriptorMap map;
    EXPECT_FALSE(AddProperty(map, 7, 11316, 99999, VT_I4, 8, nullptr, 2));
    EXPECT_FALSE(AddProperty(map, 7, 99999, 11317, VT_I4, 8, nullptr, 2));
    EXPECT_TRUE(map.empty());
}

TEST(PropertyContainerTest, AFailedRegistrationLeavesTheMapEmptyAndTheNextConstructionRetries)
{
    ValueMapContainer::s_ids = { PROP_VISIBLE, 12345, PROP_FILL_COLOR };
    {
        const SmartPtr<ValueMapContainer> container(new ValueMapContainer);
        EXPECT_EQ(container->GetDescriptorCount(), 0);
        EXPECT_FALSE(ValueMapContainer::PropertyMap().registered);
    }
    ValueMapContainer::s_ids = { PROP_VISIBLE, PROP_FILL_COLOR };
    const SmartPtr<ValueMapContainer> container(new ValueMapContainer);
    EXPECT_EQ(container->GetDescriptorCount(), 2);
    EXPECT_TRUE(ValueMapContainer::PropertyMap().registered);

    // Once registered, the class does not register again.
    ValueMapContainer::s_ids = { PROP_NAME };
    const SmartPtr<ValueMapContainer> another(new ValueMapContainer);
    EXPECT_EQ(another->GetDescriptorCount(), 2);
}

namespace {

// The container registered with the rows the text conversions need, in the order given.
class TextFixture : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ValueMapContainer::PropertyMap().Clear();
        ValueMapContainer::PropertyMap().registered = false;
        ValueMapContainer::s_ids = { PROP_VISIBLE, PROP_FILL_COLOR, PROP_TABINDEX, PROP_VERT_ALIGN, PROP_FONT_ITALIC,
            PROP_FONT_HEIGHT, PROP_SOURCE_ENDPOINT, PROP_FONT, PROP_FONT_FACE, PROP_NAME, PROP_HYPERLINK };
    }

    void SetUp() override
    {
        m_container = new ValueMapContainer;
        m_container->m_values = {
            { PROP_VISIBLE, Variant::FromI4(1) },
            { PROP_FILL_COLOR, Variant::FromUI4(0xFF0000) },
            { PROP_TABINDEX, Variant::FromI4(-3) },
            { PROP_VERT_ALIGN, Variant::FromI4(4) },
            { PROP_FONT_ITALIC, Variant::FromI4(1) },
            { PROP_FONT_HEIGHT, Variant::FromI4(11) },
            { PROP_SOURCE_ENDPOINT, Variant::FromI4(17) },
            { PROP_NAME, Variant::FromString(QStringLiteral("Box")) },
            { PROP_HYPERLINK, Variant::FromString(QStringLiteral("x.html")) },
        };
    }

    SmartPtr<ValueMapContainer> m_container;
};

} // namespace

TEST_F(TextFixture, ValuesReadAsTextByTheirFormat)
{
    struct Case
    {
        const char* name;
        int id;
        Variant value;
        QString text;
    };
    const QString untouched = QStringLiteral("untouched");
    const Case cases[] = {
        { "colour in hexadecimal", PROP_FILL_COLOR, Variant::FromUI4(0xFF0000), QStringLiteral("0x00FF0000") },
        { "boolean by its item", PROP_VISIBLE, Variant::FromI4(1), QStringLiteral("Yes") },
        { "boolean off", PROP_VISIBLE, Variant::FromI4(0), QStringLiteral("No") },
        { "value no item has", PROP_VISIBLE, Variant::FromI4(7), untouched },
        { "vertical centre", PROP_VERT_ALIGN, Variant::FromI4(4), QStringLiteral("Center") },
        { "no vertical item 1", PROP_VERT_ALIGN, Variant::FromI4(1), untouched },
        { "endpoint by number", PROP_SOURCE_ENDPOINT, Variant::FromI4(17), QStringLiteral("17") },
        { "plain number", PROP_TABINDEX, Variant::FromI4(-3), QStringLiteral("-3") },
        { "plain text", PROP_HYPERLINK, Variant::FromString(QStringLiteral("a.html")), QStringLiteral("a.html") },
        { "text with a class byte", PROP_NAME, Variant::FromString(QStringLiteral("Box")), untouched },
        { "enumeration format without enumeration", PROP_FONT_ITALIC, Variant::FromI4(1), untouched },
        { "flags word with a class byte", PROP_FONT_HEIGHT, Variant::FromI4(11), untouched },
        { "item type the value cannot take", PROP_VISIBLE, Variant::FromString(QStringLiteral("x")), untouched },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_container->m_values[c.id] = c.value;
        QString text = untouched;
        EXPECT_TRUE(m_container->GetValueText(c.id, &text));
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(TextFixture, TextWithoutDescriptorOrValueIsRefused)
{
    QString text;
    EXPECT_FALSE(m_container->GetValueText(PROP_LAYER, &text)); // no descriptor
    EXPECT_FALSE(m_container->GetValueText(PROP_FONT_FACE, &text)); // descriptor, no value
    EXPECT_FALSE(m_container->SetValueText(PROP_LAYER, QStringLiteral("1")));
    EXPECT_FALSE(m_container->SetValueText(PROP_FONT_FACE, QStringLiteral("Arial")));
}

TEST_F(TextFixture, OnlyPlainFormatsTakeText)
{
    EXPECT_TRUE(m_container->SetValueText(PROP_TABINDEX, QStringLiteral("12")));
    EXPECT_EQ(m_container->m_values[PROP_TABINDEX], Variant::FromI4(12));

    // Not a number: accepted, nothing changes.
    EXPECT_TRUE(m_container->SetValueText(PROP_TABINDEX, QStringLiteral("twelve")));
    EXPECT_EQ(m_container->m_values[PROP_TABINDEX], Variant::FromI4(12));

    EXPECT_TRUE(m_container->SetValueText(PROP_VISIBLE, QStringLiteral("0")));
    EXPECT_EQ(m_container->m_values[PROP_VISIBLE], Variant::FromI4(1));
    EXPECT_TRUE(m_container->SetValueText(PROP_FILL_COLOR, QStringLiteral("255")));
    EXPECT_EQ(m_container->m_values[PROP_FILL_COLOR], Variant::FromUI4(0xFF0000));
    EXPECT_TRUE(m_container->SetValueText(PROP_FONT_HEIGHT, QStringLiteral("20")));
    EXPECT_EQ(m_container->m_values[PROP_FONT_HEIGHT], Variant::FromI4(11));
}

TEST_F(TextFixture, DescriptorsAreFoundInIdOrder)
{
    ASSERT_EQ(m_container->GetDescriptorCount(), 11);
    std::vector<int> ids;
    for (int position = 0; position < m_container->GetDescriptorCount(); ++position)
        ids.push_back(m_container->GetDescriptorAt(position)->GetId());
    EXPECT_EQ(ids, (std::vector<int> { 31, 40, 41, 45, 48, 220, 350, 410, 430, 600, 2000 }));
    EXPECT_EQ(m_container->GetDescriptorAt(11), nullptr);
    EXPECT_EQ(m_container->GetDescriptorAt(-1), nullptr);

    // "Font" is both the composite 40 and its face 41; the composite comes first.
    ASSERT_NE(m_container->FindDescriptorByName(QStringLiteral("Font")), nullptr);
    EXPECT_EQ(m_container->FindDescriptorByName(QStringLiteral("Font"))->GetId(), PROP_FONT);
    EXPECT_EQ(m_container->FindDescriptorByName(QStringLiteral("font")), nullptr);
    EXPECT_EQ(m_container->GetDescriptor(PROP_LAYER), nullptr);
    EXPECT_EQ(&m_container->GetDescriptorMap(), &ValueMapContainer::PropertyMap().descriptors);
}
