#include "diagram/core/Enumerations.h"

#include "diagram/core/CEnumeration.h"
#include "diagram/core/SmartPtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Common;

namespace {

struct Item
{
    int value;
    std::string name;
};

struct EnumerationCase
{
    const char* className;
    std::function<CEnumeration*()> create;
    std::vector<Item> items;
};

void PrintTo(const EnumerationCase& c, std::ostream* os) { *os << c.className; }

template <class T> std::function<CEnumeration*()> Maker()
{
    return [] { return new T; };
}

// "None" then the values 1 to `last`, each named by its number.
std::vector<Item> NumberedItems(int last)
{
    std::vector<Item> items { { 0, "None" } };
    for (int value = 1; value <= last; ++value)
        items.push_back({ value, std::to_string(value) });
    return items;
}

std::vector<EnumerationCase> Cases()
{
    return {
        { "CBoolEnumeration", Maker<CBoolEnumeration>(), { { 1, "Yes" }, { 0, "No" } } },
        { "CHAlignEnumeration", Maker<CHAlignEnumeration>(), { { 0, "Left" }, { 1, "Center" }, { 2, "Right" } } },
        { "CVAlignEnumeration", Maker<CVAlignEnumeration>(), { { 0, "Top" }, { 4, "Center" }, { 8, "Bottom" } } },
        { "CResizeBehaviorEnumeration", Maker<CResizeBehaviorEnumeration>(),
            { { 0, "Scale With Group" }, { 1, "Shift Only" }, { 2, "Fixed Position" } } },
        { "CAttachAtPerimeterEnumeration", Maker<CAttachAtPerimeterEnumeration>(),
            { { 0, "Whole" }, { 1, "Horz." }, { 2, "Vert." }, { 3, "Left" }, { 4, "Top" }, { 5, "Right" }, { 6, "Bottom" } } },
        { "CEndpointEnumeration", Maker<CEndpointEnumeration>(), NumberedItems(39) },
        { "CLineStyleEnumeration", Maker<CLineStyleEnumeration>(),
            { { 0, "None" }, { 1, "Solid" }, { 2, "Dashed" }, { 3, "Dotted" }, { 4, "Dash-Dot" }, { 5, "Dash-Dot-Dot" } } },
        { "CFillStyleEnumeration", Maker<CFillStyleEnumeration>(), NumberedItems(16) },
        { "CShadowStyleEnumeration", Maker<CShadowStyleEnumeration>(), { { 0, "None" }, { 1, "Solid" } } },
        { "CCtrlPointEnumeration", Maker<CCtrlPointEnumeration>(),
            { { 0, "TopLeft" }, { 1, "TopCenter" }, { 2, "TopRight" }, { 3, "CenterRight" }, { 4, "BottomRight" }, { 5, "BottomCenter" }, { 6, "BottomLeft" },
                { 7, "CenterLeft" }, { 8, "Center" } } },
    };
}

class EnumerationItemsTest : public testing::TestWithParam<EnumerationCase>
{
};

TEST_P(EnumerationItemsTest, HoldsItsItemsInOrderAsI4Values)
{
    const SmartPtr<CEnumeration> enumeration(GetParam().create());
    const std::vector<Item>& items = GetParam().items;
    ASSERT_EQ(enumeration->GetCount(), static_cast<int>(items.size()));
    for (int index = 0; index < enumeration->GetCount(); ++index) {
        SCOPED_TRACE(index);
        const Item& item = items[static_cast<size_t>(index)];
        Variant value;
        enumeration->GetItemValue(index, &value);
        EXPECT_EQ(value, Variant::FromI4(item.value));
        QString name;
        enumeration->GetItemName(index, &name);
        EXPECT_EQ(name, QString::fromStdString(item.name));
    }
}

INSTANTIATE_TEST_SUITE_P(EnumerationsTest, EnumerationItemsTest, testing::ValuesIn(Cases()),
    [](const testing::TestParamInfo<EnumerationCase>& info) { return info.param.className; });

QString NameOf(const IEnumeration& enumeration, int index)
{
    QString name = "untouched";
    enumeration.GetItemName(index, &name);
    return name;
}

bool HasValue(const IEnumeration& enumeration, int value)
{
    for (int index = 0; index < enumeration.GetCount(); ++index) {
        Variant item;
        enumeration.GetItemValue(index, &item);
        if (item == Variant::FromI4(value))
            return true;
    }
    return false;
}

TEST(EnumerationsTest, EndpointTypesRunToThirtyNineNamedByNumber)
{
    const SmartPtr<CEnumeration> endpoints(new CEndpointEnumeration);
    EXPECT_EQ(endpoints->GetCount(), 40);
    EXPECT_EQ(NameOf(*endpoints, 17), "17");
    EXPECT_EQ(NameOf(*endpoints, 39), "39");
    EXPECT_EQ(NameOf(*endpoints, 40), "untouched");

    const SmartPtr<CEnumeration> fills(new CFillStyleEnumeration);
    EXPECT_EQ(fills->GetCount(), 17);
    EXPECT_EQ(NameOf(*fills, 16), "16");
}

TEST(EnumerationsTest, VerticalAlignmentHasNoValueOne)
{
    // Its values are text-drawing flags 0, 4 and 8; 1 would be the horizontal centre flag.
    const SmartPtr<CEnumeration> vertical(new CVAlignEnumeration);
    EXPECT_FALSE(HasValue(*vertical, 1));
    EXPECT_TRUE(HasValue(*vertical, 4));
    const SmartPtr<CEnumeration> horizontal(new CHAlignEnumeration);
    EXPECT_TRUE(HasValue(*horizontal, 1));
}

TEST(EnumerationsTest, EachEnumerationKeepsItsOwnItems)
{
    // Both alignments have a "Center" item; renaming one leaves the other and new ones alone.
    const SmartPtr<CEnumeration> first(new CHAlignEnumeration);
    const SmartPtr<CEnumeration> second(new CHAlignEnumeration);
    const QString original = NameOf(*second, 1);
    first->SetItemName(1, "Middle");
    first->SetItemValue(1, Variant::FromI4(99));
    EXPECT_EQ(NameOf(*first, 1), "Middle");
    EXPECT_EQ(NameOf(*second, 1), original);
    EXPECT_FALSE(HasValue(*second, 99));
    EXPECT_EQ(NameOf(*SmartPtr<CEnumeration>(new CHAlignEnumeration), 1), original);
}

TEST(CEnumerationTest, KeepsItemsInTheOrderAddedWithoutMerging)
{
    const SmartPtr<CEnumeration> enumeration(new CEnumeration);
    enumeration->AddItem(Variant::FromI4(2), "Two");
    enumeration->AddItem(Variant::FromString("x"), "Same");
    enumeration->AddItem(Variant::FromI4(2), "Same");
    ASSERT_EQ(enumeration->GetCount(), 3);
    const std::vector<Variant> values { Variant::FromI4(2), Variant::FromString("x"), Variant::FromI4(2) };
    const std::vector<QString> names { "Two", "Same", "Same" };
    for (int index = 0; index < 3; ++index) {
        Variant value;
        enumeration->GetItemValue(index, &value);
        EXPECT_EQ(value, values[static_cast<size_t>(index)]);
        EXPECT_EQ(NameOf(*enumeration, index), names[static_cast<size_t>(index)]);
    }
}

TEST(CEnumerationTest, IndexesOutsideTheItemsChangeNothing)
{
    const SmartPtr<CEnumeration> enumeration(new CBoolEnumeration);
    for (int index : { -1, 2, 1000 }) {
        SCOPED_TRACE(index);
        Variant value = Variant::FromString("untouched");
        enumeration->GetItemValue(index, &value);
        EXPECT_EQ(value, Variant::FromString("untouched"));
        EXPECT_EQ(NameOf(*enumeration, index), "untouched");
        enumeration->SetItemValue(index, Variant::FromI4(7));
        enumeration->SetItemName(index, "Seven");
    }
    EXPECT_EQ(enumeration->GetCount(), 2);
    EXPECT_FALSE(HasValue(*enumeration, 7));
    EXPECT_EQ(NameOf(*enumeration, 0), "Yes");
    EXPECT_EQ(NameOf(*enumeration, 1), "No");
}

TEST(CEnumerationTest, AddingATextAndIntegerStoresAnI4)
{
    // The integer arrives as VT_INT and is kept as VT_I4, the type descriptors compare with.
    const SmartPtr<CBaseEnumeration> enumeration(new CBaseEnumeration);
    enumeration->AddItem(QString("Minus"), -3);
    Variant value;
    enumeration->GetItemValue(0, &value);
    EXPECT_EQ(value.Type(), VT_I4);
    EXPECT_EQ(value.Integer(), -3);
    EXPECT_EQ(NameOf(*enumeration, 0), "Minus");
}

TEST(CEnumerationTest, AnswersTheEnumerationFacet)
{
    const SmartPtr<CEnumeration> enumeration(new CLineStyleEnumeration);
    IEnumeration* facet = QueryFacet<IEnumeration>(enumeration.Get());
    ASSERT_NE(facet, nullptr);
    EXPECT_EQ(facet->GetCount(), 6);
    EXPECT_NE(QueryFacet<IRefCount>(enumeration.Get()), nullptr);
    void* other = reinterpret_cast<void*>(1);
    EXPECT_FALSE(enumeration->QueryGuid(IID_IProperty, &other));
    EXPECT_EQ(other, nullptr);
}

} // namespace
