#include "diagram/shapes/EndpointFactory.h"
#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDPropertyCache.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/SmartPtr.h"
#include "diagram/shapes/BasicEndpoints.h"
#include "diagram/shapes/EndpointStyles.h"
#include "diagram/shapes/ExtEndpoints.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

namespace {

struct StyleRow
{
    int style;
    std::type_index kind;
    EndpointSize size; // L, W, length and width per unit of line width
};

// The style table; the extended styles' sizes per unit are their defaults.
const std::vector<StyleRow>& StyleRows()
{
    static const std::vector<StyleRow> rows {
        { 1, typeid(CDArrowEndpoint), { 10, 8, 10, 8 } },
        { 2, typeid(CDEmptyArrowEndpoint), { 10, 8, 10, 8 } },
        { 3, typeid(CDFilledArrowEndpoint), { 10, 8, 10, 8 } },
        { 4, typeid(CDTriangleEndpoint), { 6, 8, 6, 6 } },
        { 5, typeid(CDFilledTriangleEndpoint), { 6, 8, 6, 6 } },
        { 6, typeid(CDReverseTriangleEndpoint), { 6, 8, 6, 6 } },
        { 7, typeid(CDFilledReverseTriangleEndpoint), { 6, 8, 6, 6 } },
        { 8, typeid(CDSquareEndpoint), { 8, 8, 8, 8 } },
        { 9, typeid(CDFilledSquareEndpoint), { 8, 8, 8, 8 } },
        { 10, typeid(CDCircleEndpoint), { 8, 8, 8, 8 } },
        { 11, typeid(CDFilledCircleEndpoint), { 8, 8, 8, 8 } },
        { 12, typeid(CDDiamondEndpoint), { 12, 8, 12, 8 } },
        { 13, typeid(CDFilledDiamondEndpoint), { 12, 8, 12, 8 } },
        { 14, typeid(CDGadgetEndpoint), { 10, 8, 10, 10 } },
        { 15, typeid(CDExtEndpont1), { 10, 8, 10, 8 } },
        { 16, typeid(CDExtEndpont2), { 10, 8, 10, 8 } },
        { 17, typeid(CDExtEndpont3), { 10, 8, 10, 8 } },
        { 18, typeid(CDExtEndpont4), { 10, 8, 10, 8 } },
        { 19, typeid(CDExtEndpont5), { 10, 8, 10, 8 } },
        { 20, typeid(CDExtEndpont6), { 14, 8, 14, 8 } },
        { 21, typeid(CDExtEndpont7), { 14, 8, 14, 8 } },
        { 22, typeid(CDExtEndpont8), { 10, 8, 10, 8 } },
        { 23, typeid(CDExtEndpont9), { 10, 8, 10, 8 } },
        { 24, typeid(CDExtEndpont10), { 10, 8, 10, 8 } },
        { 25, typeid(CDExtEndpont11), { 14, 8, 14, 8 } },
        { 26, typeid(CDExtEndpont12), { 10, 8, 10, 8 } },
        { 27, typeid(CDExtEndpont13), { 10, 8, 10, 8 } },
        { 28, typeid(CDExtEndpont14), { 10, 8, 10, 8 } },
        { 29, typeid(CDExtEndpont15), { 14, 8, 14, 8 } },
        { 30, typeid(CDExtEndpont16), { 10, 8, 10, 8 } },
        { 31, typeid(CDExtEndpont17), { 10, 8, 10, 8 } },
        { 32, typeid(CDExtEndpont18), { 10, 8, 10, 8 } },
        { 33, typeid(CDExtEndpont19), { 10, 8, 10, 8 } },
        { 34, typeid(CDExtEndpont20), { 10, 8, 10, 8 } },
        { 35, typeid(CDExtEndpont21), { 10, 8, 10, 8 } },
        { 36, typeid(CDExtEndpont22), { 10, 8, 10, 8 } },
        { 37, typeid(CDExtEndpont23), { 10, 8, 10, 8 } },
        { 38, typeid(CDExtEndpont24), { 10, 8, 10, 8 } },
        { 39, typeid(CDExtEndpont25), { 10, 8, 10, 8 } },
    };
    return rows;
}

// Installs the shapes' factory for one test and takes it out again.
class EndpointFactoryTest : public ::testing::Test
{
protected:
    EndpointFactoryTest() { InstallEndpointFactory(); }
    ~EndpointFactoryTest() override { CDEndpointProperty::SetEndpointFactory(nullptr); }
};

TEST_F(EndpointFactoryTest, EachStyleMakesItsKindAtItsDefaultSizeAtTheOrigin)
{
    ASSERT_EQ(StyleRows().size(), 39u);
    for (const StyleRow& row : StyleRows()) {
        SCOPED_TRACE(row.style);
        const std::shared_ptr<CDEndpoint> endpoint = CDEndpointProperty::CreateEndpoint(row.style);
        ASSERT_NE(endpoint, nullptr);
        const CDEndpoint& made = *endpoint;
        EXPECT_EQ(std::type_index(typeid(made)), row.kind);
        EXPECT_EQ(endpoint->GetStyle(), row.style);
        EXPECT_EQ(endpoint->GetLength(), row.size.length);
        EXPECT_EQ(endpoint->GetWidth(), row.size.width);
        EXPECT_EQ(endpoint->GetLengthPerUnit(), row.size.lengthPerUnit);
        EXPECT_EQ(endpoint->GetWidthPerUnit(), row.size.widthPerUnit);
        EXPECT_EQ(endpoint->GetLineStart(), QPoint(0, 0));
        EXPECT_EQ(endpoint->GetTip(), QPoint(0, 0));

        const EndpointSize* size = FindEndpointSize(row.style);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->length, row.size.length);
        EXPECT_EQ(size->widthPerUnit, row.size.widthPerUnit);
    }
}

TEST_F(EndpointFactoryTest, NoneAndUnknownStylesMakeNothing)
{
    EXPECT_EQ(CDEndpointProperty::CreateEndpoint(ENDPOINT_NONE), nullptr);
    for (int style : { 40, -1, 1000 }) {
        SCOPED_TRACE(style);
        EXPECT_EQ(MakeEndpoint(style), nullptr);
        EXPECT_EQ(FindEndpointSize(style), nullptr);
        try {
            (void)CDEndpointProperty::CreateEndpoint(style);
            ADD_FAILURE() << "no conversion error";
        } catch (const CDSPropCvtException& error) {
            EXPECT_EQ(error.GetErrorMessage(), QStringLiteral("Invalid data type supplied for property assignment"));
        }
    }
    EXPECT_EQ(MakeEndpoint(0), nullptr);
    EXPECT_EQ(FindEndpointSize(0), nullptr);
}

// Equal values are one shared value holding one endpoint object: each user places and
// sizes it before use, and a line without width never draws at the size another left.
TEST_F(EndpointFactoryTest, SharedValueGivesEachUserItsOwnSize)
{
    CDPropertyCache cache;
    const SmartPtr<CDProperty> first = cache.Get(CDEndpointProperty(700, ENDPOINT_ARROW));
    const SmartPtr<CDProperty> second = cache.Get(CDEndpointProperty(700, ENDPOINT_ARROW));
    ASSERT_EQ(first.Get(), second.Get());
    auto& value = static_cast<CDEndpointProperty&>(*first);
    value.SetEndpoint(CDEndpointProperty::CreateEndpoint(value.GetInt()));
    CDEndpoint* endpoint = static_cast<CDEndpointProperty&>(*second).GetEndpoint();
    ASSERT_NE(endpoint, nullptr);

    endpoint->Update(0, 0, 100, 0, 2); // a line 2 units wide
    EXPECT_EQ(endpoint->GetLength(), 20);
    EXPECT_EQ(endpoint->GetWidth(), 16);
    endpoint->Update(0, 50, 100, 50, 0); // the other user's line has no width
    EXPECT_EQ(endpoint->GetLength(), 10);
    EXPECT_EQ(endpoint->GetWidth(), 8);
    EXPECT_EQ(endpoint->GetTip(), QPoint(100, 50));

    // A new style drops the object; the next use makes one of the new kind.
    const SmartPtr<CDEndpointProperty> changed(new CDEndpointProperty(700, ENDPOINT_ARROW));
    changed->SetEndpoint(CDEndpointProperty::CreateEndpoint(ENDPOINT_ARROW));
    changed->SetInt(ENDPOINT_FILLED_CIRCLE);
    EXPECT_EQ(changed->GetEndpoint(), nullptr);
    changed->SetEndpoint(CDEndpointProperty::CreateEndpoint(changed->GetInt()));
    EXPECT_NE(dynamic_cast<CDFilledCircleEndpoint*>(changed->GetEndpoint()), nullptr);
}

// A shape asks its end's value for the object: made once and kept, made again after a
// change of style, and none, without an error, for a style no kind draws.
TEST(EndpointObjectTest, ValueKeepsItsObjectAndUnknownStylesDrawPlain)
{
    CDEndpointProperty::SetEndpointFactory(nullptr); // the getter installs it itself
    const SmartPtr<CDEndpointProperty> value(new CDEndpointProperty(600, ENDPOINT_FILLED_ARROW));
    CDEndpoint* first = GetEndpointObject(*value);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetStyle(), ENDPOINT_FILLED_ARROW);
    EXPECT_EQ(GetEndpointObject(*value), first);
    EXPECT_EQ(value->GetEndpoint(), first);

    value->SetInt(ENDPOINT_EXT25);
    CDEndpoint* changed = GetEndpointObject(*value);
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(dynamic_cast<CDExtEndpont25*>(changed), nullptr);

    for (int style : { 0, 40, 45, -3 }) {
        SCOPED_TRACE(style);
        value->SetInt(style);
        EXPECT_EQ(GetEndpointObject(*value), nullptr);
    }
    CDEndpointProperty::SetEndpointFactory(nullptr);
}

} // namespace
