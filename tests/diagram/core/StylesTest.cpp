#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDFontProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CDStyle.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/core/PropertyArchiveSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Common;
using diagramtest::ClassTag;

namespace {

// A component's own values by id, as a style copies them.
class OwnValues : public IOwnPropertyValues
{
public:
    void Add(CDProperty* value) { m_values[value->GetId()] = value; }
    bool GetProperty(CDProperty& destination, int id) const override
    {
        const auto it = m_values.find(id);
        if (it == m_values.end())
            return false;
        destination.Assign(it->second.Get(), 0xFFFF);
        return true;
    }

private:
    std::map<int, SmartPtr<CDProperty>> m_values;
};

const CDFillProperties& FillOf(const CDPropertySetContainer& set)
{
    return dynamic_cast<const CDFillProperties&>(*set.Find(PROP_FILL));
}

template <class T> SmartPtr<T> LoadObject(const QByteArray& bytes)
{
    platform::Archive archive(bytes);
    return dynamic_cast<T*>(archive.ReadObject(&T::s_runtimeClass));
}

} // namespace

TEST(PropertySetTest, ANewSetHoldsTheBasicStyleInOrder)
{
    const SmartPtr<CDPropertySetContainer> set(new CDPropertySetContainer);
    struct Entry
    {
        int id;
        const platform::RuntimeClass* runtimeClass;
    };
    const std::vector<Entry> expected = {
        { 50, &CDEditProperties::s_runtimeClass },
        { 1100, &CDBoolProperty::s_runtimeClass },
        { 10, &CDShadowProperties::s_runtimeClass },
        { 70, &CDOrientationProperties::s_runtimeClass },
        { 270, &CDBoolProperty::s_runtimeClass },
        { 20, &CDLineProperties::s_runtimeClass },
        { 600, &CDEndpointProperty::s_runtimeClass },
        { 700, &CDEndpointProperty::s_runtimeClass },
        { 280, &CDBoolProperty::s_runtimeClass },
        { 330, &CDIntProperty::s_runtimeClass },
        { 331, &CDIntProperty::s_runtimeClass },
        { 332, &CDIntProperty::s_runtimeClass },
        { 333, &CDIntProperty::s_runtimeClass },
        { 30, &CDFillProperties::s_runtimeClass },
        { 40, &CDFontProperties::s_runtimeClass },
        { 800, &CDDWordProperty::s_runtimeClass },
        { 250, &CDBoolProperty::s_runtimeClass },
        { 230, &CDBoolProperty::s_runtimeClass },
        { 240, &CDBoolProperty::s_runtimeClass },
        { 210, &CDIntProperty::s_runtimeClass },
        { 220, &CDIntProperty::s_runtimeClass },
        { 1200, &CDIntProperty::s_runtimeClass },
        { 1300, &CDIntProperty::s_runtimeClass },
        { 360, &CDStringProperty::s_runtimeClass },
    };
    ASSERT_EQ(set->GetCount(), 24);
    for (int index = 0; index < 24; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(set->GetAt(index)->GetId(), expected[size_t(index)].id);
        EXPECT_EQ(set->GetAt(index)->runtimeClass(), expected[size_t(index)].runtimeClass);
    }

    QString name;
    EXPECT_TRUE(set->GetStringValue(PROP_STYLE, &name));
    EXPECT_EQ(name, QStringLiteral("Basic Style"));
    struct IntCase
    {
        int id;
        int value;
    };
    for (const IntCase c : { IntCase { 330, 50 }, IntCase { 53, 1 }, IntCase { 51, 0 }, IntCase { 210, 1 },
             IntCase { 220, 4 }, IntCase { 1100, 1 }, IntCase { 280, 0 }, IntCase { 600, 0 }, IntCase { 34, 1 },
             IntCase { 42, 8 }, IntCase { 11, 0 } }) {
        SCOPED_TRACE(c.id);
        int value = -1;
        EXPECT_TRUE(set->GetIntValue(c.id, &value));
        EXPECT_EQ(value, c.value);
    }
    int value = 0;
    EXPECT_FALSE(set->GetIntValue(999, &value));
    EXPECT_FALSE(set->HasValue(410));
    EXPECT_TRUE(set->HasValue(59));
    EXPECT_EQ(set->GetDescriptorCount(), 24);
    EXPECT_EQ(set->GetDescriptor(PROP_PAD_TOP)->GetName(), QStringLiteral("PadTop"));
    EXPECT_EQ(set->GetDescriptor(PROP_FILL_STYLE), nullptr);
}

TEST(PropertySetTest, SettersChangeACloneAndCopyItBack)
{
    const SmartPtr<CDPropertySetContainer> set(new CDPropertySetContainer);
    const CDProperty* fillBefore = set->Find(PROP_FILL);
    EXPECT_TRUE(set->SetIntValue(PROP_FILL_STYLE, 5));
    EXPECT_EQ(set->Find(PROP_FILL), fillBefore); // the held value took the clone's members
    EXPECT_EQ(FillOf(*set).GetFillStyle(), 5);
    EXPECT_EQ(FillOf(*set).GetFillColor(), 0xFFFFFFu);
    EXPECT_EQ(FillOf(*set).GetGradientColor(), 0xFFFFFFu);

    EXPECT_THROW(set->SetDWordValue(PROP_FILL_STYLE, 7), CDSPropCvtException);
    EXPECT_EQ(FillOf(*set).GetFillStyle(), 5);
    EXPECT_FALSE(set->SetDWordValue(32, 7)); // answered but empty: refused, nothing changes
    EXPECT_FALSE(set->SetIntValue(999, 1));

    EXPECT_TRUE(set->SetValue(PROP_PAD_LEFT, Variant::FromString(QStringLiteral("12"))));
    int pad = 0;
    set->GetIntValue(PROP_PAD_LEFT, &pad);
    EXPECT_EQ(pad, 12);
    EXPECT_THROW(set->SetValue(PROP_PAD_LEFT, Variant::FromString(QStringLiteral("wide"))), CDSPropCvtException);
    set->GetIntValue(PROP_PAD_LEFT, &pad);
    EXPECT_EQ(pad, 12);
    EXPECT_TRUE(set->SetStringValue(PROP_STYLE, QStringLiteral("Mine")));
    EXPECT_TRUE(set->SetDWordValue(PROP_FILL_COLOR, 0x00FF00));
    EXPECT_EQ(FillOf(*set).GetFillColor(), 0x00FF00u);

    Variant style;
    EXPECT_TRUE(set->GetValue(PROP_FILL_STYLE, &style));
    EXPECT_EQ(style, Variant::FromI4(5));
    QString text;
    EXPECT_TRUE(set->GetValueText(PROP_PAD_LEFT, &text));
    EXPECT_EQ(text, QStringLiteral("12"));
}

TEST(PropertySetTest, NestedContainersAndValueLists)
{
    const SmartPtr<CDPropertySetContainer> set(new CDPropertySetContainer);
    IPropertyContainer* fill = set->GetNestedContainer(PROP_FILL);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill, QueryFacet<IPropertyContainer>(set->Find(PROP_FILL)));
    EXPECT_EQ(set->GetNestedContainer(PROP_FILL_COLOR), nullptr);
    EXPECT_EQ(set->GetNestedContainer(PROP_PAD_LEFT), nullptr);

    auto second = std::make_unique<CDFillProperties>();
    second->SetFillStyle(0);
    EXPECT_TRUE(set->AddValue(std::move(second), false));
    EXPECT_EQ(set->GetCount(), 25);
    EXPECT_EQ(FillOf(*set).GetFillStyle(), 1);

    auto replacing = std::make_unique<CDIntProperty>(PROP_PAD_TOP, 9);
    EXPECT_FALSE(set->AddValue(std::move(replacing), true));
    EXPECT_EQ(set->GetCount(), 25);
    int pad = 0;
    set->GetIntValue(PROP_PAD_TOP, &pad);
    EXPECT_EQ(pad, 9);
    EXPECT_FALSE(set->AddValue(nullptr, false));

    const SmartPtr<CDPropertySetContainer> copy(new CDPropertySetContainer);
    copy->RemoveAll();
    copy->CopyFrom(*set);
    ASSERT_EQ(copy->GetCount(), set->GetCount());
    for (int index = 0; index < set->GetCount(); ++index) {
        EXPECT_NE(copy->GetAt(index), set->GetAt(index));
        EXPECT_TRUE(copy->GetAt(index)->IsEqual(*set->GetAt(index)));
    }
}

TEST(PropertySetTest, AComponentIsVisibleWithVisibleSetAndLayerFlagBitZero)
{
    struct Case
    {
        const char* name;
        std::optional<int> visible;
        std::optional<int> layerFlags;
        bool expected;
    };
    const Case cases[] = {
        { "the defaults of a component", 1, 3, true },
        { "hidden", 0, 3, false },
        { "its layer hidden", 1, 2, false },
        { "any non-zero visible value", -1, 1, true },
        { "no layer flags", 1, std::nullopt, false },
        { "no visible value", std::nullopt, 1, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDPropertySetContainer> set(new CDPropertySetContainer);
        if (c.visible)
            set->AddValue(std::make_unique<CDIntProperty>(PROP_VISIBLE, *c.visible), false);
        if (c.layerFlags)
            set->AddValue(std::make_unique<CDIntProperty>(PROP_LAYER_FLAGS, *c.layerFlags), false);
        EXPECT_EQ(IsComponentVisible(*set), c.expected);
    }
}

TEST(StyleTest, NameIsTheStyleValueComparedExactly)
{
    const SmartPtr<CDStyle> style(new CDStyle);
    EXPECT_TRUE(style->HasName(QStringLiteral("Basic Style")));
    style->GetPropertySet().SetStringValue(PROP_STYLE, QStringLiteral("basic style"));
    EXPECT_FALSE(style->HasName(QStringLiteral("Basic Style")));

    const SmartPtr<CDStyle> clone(style->Clone());
    EXPECT_TRUE(clone->HasName(QStringLiteral("basic style")));
    EXPECT_NE(clone->GetPropertySet().GetAt(0), style->GetPropertySet().GetAt(0));
}

TEST(StyleTest, CopiesTheComponentsOwnValues)
{
    OwnValues component;
    auto* fill = new CDFillProperties;
    fill->SetFillColor(0x123456);
    fill->SetFillStyle(9);
    component.Add(fill);
    component.Add(new CDIntProperty(PROP_PAD_LEFT, 3));
    component.Add(new CDIntProperty(PROP_LAYER, 2)); // no such value in the style

    const SmartPtr<CDStyle> style(new CDStyle);
    style->CopyValuesFrom(component);
    const CDPropertySetContainer& set = style->GetPropertySet();
    EXPECT_EQ(set.GetCount(), 24);
    EXPECT_EQ(FillOf(set).GetFillColor(), 0x123456u);
    EXPECT_EQ(FillOf(set).GetFillStyle(), 9);
    int pad = 0;
    const_cast<CDPropertySetContainer&>(set).GetIntValue(PROP_PAD_LEFT, &pad);
    EXPECT_EQ(pad, 3);
    EXPECT_TRUE(style->HasName(QStringLiteral("Basic Style")));
}

TEST(StyleTest, RecordsRoundTripAndOldOnesMergeIntoTheBasicStyle)
{
    const SmartPtr<CDStyle> style(new CDStyle);
    style->GetPropertySet().SetIntValue(PROP_FILL_STYLE, 3);
    const QByteArray bytes = diagramtest::Store(*style);
    EXPECT_TRUE(bytes.startsWith(ClassTag("CDStyle", 2) + QByteArray::fromHex("02000000 01000000 18000000")));
    // The basic style's source endpoint: base record, the endpoint's own schema, style 0.
    EXPECT_TRUE(bytes.contains(ClassTag("CDEndpointProperty", 1) + QByteArray::fromHex("01000000 58020000 01000000 00000000")));
    const SmartPtr<CDStyle> loaded = LoadObject<CDStyle>(bytes);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetPropertySet().GetCount(), 24);
    for (int index = 0; index < 24; ++index)
        EXPECT_TRUE(loaded->GetPropertySet().GetAt(index)->IsEqual(*style->GetPropertySet().GetAt(index))) << index;

    // Schema 1: a count and the values, merged into a new style's basic style.
    CDFillProperties fill;
    fill.SetFillColor(0x0000FF);
    fill.SetFillStyle(11);
    QByteArray old = ClassTag("CDStyle", 1) + QByteArray::fromHex("01000000 02000000");
    {
        platform::Archive archive(&old, platform::Archive::Mode::Store);
        archive.WriteObject(&fill);
        CDIntProperty extra(PROP_LAYER, 4);
        archive.WriteObject(&extra);
    }
    const SmartPtr<CDStyle> merged = LoadObject<CDStyle>(old);
    ASSERT_TRUE(merged);
    const CDPropertySetContainer& set = merged->GetPropertySet();
    EXPECT_EQ(set.GetCount(), 25);
    EXPECT_EQ(FillOf(set).GetFillColor(), 0x0000FFu);
    EXPECT_EQ(FillOf(set).GetFillStyle(), 11);
    EXPECT_EQ(set.GetAt(24)->GetId(), PROP_LAYER);
    EXPECT_TRUE(merged->HasName(QStringLiteral("Basic Style")));
}

// The PROP_LAYER value of a record read back, and that value's own address.
const CDProperty* LayerOf(platform::Serializable* record)
{
    if (auto* style = dynamic_cast<CDStyle*>(record))
        return style->GetPropertySet().Find(PROP_LAYER);
    return dynamic_cast<CDPropertySetContainer&>(*record).Find(PROP_LAYER);
}

CDPropertySetContainer& SetOf(platform::Serializable* record)
{
    if (auto* style = dynamic_cast<CDStyle*>(record))
        return style->GetPropertySet();
    return dynamic_cast<CDPropertySetContainer&>(*record);
}

TEST(StyleTest, RecordsReadFromOneStreamHoldTheirValuesAlone)
{
    // Each stream holds two records; the second names the first one's layer value by a
    // back-reference, as a stream that shared the value would.
    const auto sets = [] {
        const SmartPtr<CDPropertySetContainer> first(new CDPropertySetContainer);
        first->RemoveAll();
        first->AddValue(std::make_unique<CDIntProperty>(PROP_LAYER, 4), false);
        QByteArray bytes;
        platform::Archive archive(&bytes, platform::Archive::Mode::Store);
        archive.WriteObject(first.Get());
        archive.Write(QByteArray::fromHex("0180 01000000 01000000")); // set class, schema 1, one value
        archive.WriteObject(first->GetAt(0));
        return bytes;
    };
    const auto styles = [] {
        const SmartPtr<CDStyle> first(new CDStyle);
        first->GetPropertySet().RemoveAll();
        first->GetPropertySet().AddValue(std::make_unique<CDIntProperty>(PROP_LAYER, 4), false);
        QByteArray bytes;
        platform::Archive archive(&bytes, platform::Archive::Mode::Store);
        archive.WriteObject(first.Get());
        // Style class, schema 2, then the set's schema and one value.
        archive.Write(QByteArray::fromHex("0180 02000000 01000000 01000000"));
        archive.WriteObject(first->GetPropertySet().GetAt(0));
        return bytes;
    };
    const auto oldStyles = [] {
        QByteArray bytes = ClassTag("CDStyle", 1) + QByteArray::fromHex("01000000 01000000");
        {
            platform::Archive archive(&bytes, platform::Archive::Mode::Store);
            CDIntProperty layer(PROP_LAYER, 4);
            archive.WriteObject(&layer);
        }
        // Object 4: the layer value after the style class (1), the style (2) and its class (3).
        return bytes + QByteArray::fromHex("0180 01000000 01000000 0400");
    };
    struct Case
    {
        const char* name;
        std::function<QByteArray()> stream;
    };
    const Case cases[] = {
        { "property sets", sets },
        { "styles", styles },
        { "styles of schema 1, whose values join the basic style", oldStyles },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.stream();
        platform::Archive archive(bytes);
        std::unique_ptr<platform::Serializable> first(archive.ReadObject(nullptr));
        std::unique_ptr<platform::Serializable> second(archive.ReadObject(nullptr));
        ASSERT_TRUE(first && second);
        ASSERT_TRUE(LayerOf(first.get()) && LayerOf(second.get()));
        EXPECT_NE(LayerOf(first.get()), LayerOf(second.get()));

        EXPECT_TRUE(SetOf(second.get()).SetIntValue(PROP_LAYER, 9));
        int layer = 0;
        EXPECT_TRUE(SetOf(first.get()).GetIntValue(PROP_LAYER, &layer));
        EXPECT_EQ(layer, 4);
    }
}

TEST(StyleTest, DamagedRecordsRaiseTheArchiveError)
{
    const SmartPtr<CDStyle> style(new CDStyle);
    const QByteArray good = diagramtest::Store(*style);
    for (qsizetype length = 0; length < good.size(); length += 7) {
        const QByteArray part = good.left(length);
        EXPECT_THROW((void)LoadObject<CDStyle>(part), platform::ArchiveException) << length;
    }
    // A count far beyond the bytes left fails before anything is read or allocated.
    const QByteArray huge = ClassTag("CDStyle", 2) + QByteArray::fromHex("02000000 01000000 FFFFFF7F 0000");
    EXPECT_THROW((void)LoadObject<CDStyle>(huge), platform::ArchiveException);
    const QByteArray negative = ClassTag("CDStyle", 1) + QByteArray::fromHex("01000000 FFFFFFFF");
    EXPECT_THROW((void)LoadObject<CDStyle>(negative), platform::ArchiveException);

    // Random damage either loads or fails cleanly, also when it names an object again.
    std::mt19937 random(99);
    for (int round = 0; round < 1500; ++round) {
        QByteArray input = good;
        for (int i = 0; i < 3; ++i)
            input[qsizetype(random() % quint32(input.size()))] = char(random() & 0xFF);
        try {
            (void)LoadObject<CDStyle>(input);
        } catch (const platform::ArchiveException&) {
        } catch (const CDSPropCvtException&) { }
    }
}
