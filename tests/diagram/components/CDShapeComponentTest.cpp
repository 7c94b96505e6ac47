#include "diagram/components/CD2DShapeComponent.h"
#include "diagram/components/CDImageComponent.h"
#include "diagram/components/CDRectComponent.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/components/TestModel.h"
#include "tests/diagram/components/VertexTestSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/support/ImageAt96Dpi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using componenttest::TestModel;
using componenttest::VerticesOf;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using Points = std::vector<QPoint>;

// The record of a bare component: schema 2, id 0, empty bounds, no transform, no values,
// no children, nothing attached.
const QByteArray kBareComponent = Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;

TEST(CD2DShapeComponentTest, CreatePlacesTheCornersAsPassedAndNormalisesTheShapeRect)
{
    struct Case
    {
        const char* name;
        Rect rect;
        Points vertices;
    };
    const Case cases[] = {
        { "normal", { 10, 20, 110, 70 }, { { 10, 20 }, { 110, 20 }, { 110, 70 }, { 10, 70 } } },
        { "reversed", { 110, 70, 10, 20 }, { { 110, 70 }, { 10, 70 }, { 10, 20 }, { 110, 20 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CD2DShapeComponent> shape(new CD2DShapeComponent);
        EXPECT_EQ(shape->Create(c.rect), 1);
        EXPECT_EQ(VerticesOf(*shape), c.vertices);
        EXPECT_EQ(shape->GetShapeRect(), (Rect { 10, 20, 110, 70 }));
        EXPECT_EQ(shape->GetTypeName(), "2DShape");
        EXPECT_EQ(shape->GetRegionBounds().left, 10);
        EXPECT_EQ(shape->GetRegionBounds().top, 20);
    }
    // A bare point component is not made from a rectangle.
    const SmartPtr<CDPointComponent> point(new CDPointComponent);
    EXPECT_EQ(point->Create({ 0, 0, 10, 10 }), 0);
}

TEST(CD2DShapeComponentTest, SetPointsNeedsThreePointsAndKeepsThemOverTheDefaults)
{
    const SmartPtr<CD2DShapeComponent> shape(new CD2DShapeComponent);
    ASSERT_EQ(shape->Create({ 0, 0, 10, 10 }), 1);
    const Points two = { { 1, 1 }, { 5, 5 } };
    EXPECT_EQ(shape->SetPoints(&two), 0);
    EXPECT_EQ(shape->SetPoints(nullptr), 0);
    EXPECT_EQ(VerticesOf(*shape), (Points { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }));

    // The rectangle would place a triangle on its bottom edge; the points given stay.
    const Points triangle = { { 40, 10 }, { 70, 60 }, { 20, 50 } };
    EXPECT_EQ(shape->SetPoints(&triangle), 1);
    EXPECT_EQ(VerticesOf(*shape), triangle);
    EXPECT_EQ(shape->GetShapeRect(), (Rect { 20, 10, 70, 60 }));
    EXPECT_EQ(shape->GetRegionBounds().left, 20);
    EXPECT_EQ(shape->GetRegionBounds().top, 10);
}

TEST(CD2DShapeComponentTest, ShapeRectPlacesEachVertexCount)
{
    struct Case
    {
        int count;
        Points vertices;
    };
    const Rect rect { 10, 20, 31, 40 };
    const Case cases[] = {
        { 1, { { 10, 20 } } },
        { 2, { { 10, 20 }, { 31, 40 } } },
        { 3, { { 10, 40 }, { 20, 20 }, { 31, 40 } } },
        { 5, { { 10, 20 }, { 31, 20 }, { 31, 40 }, { 10, 40 }, { 0, 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const SmartPtr<CD2DShapeComponent> shape(new CD2DShapeComponent);
        shape->SetVertexCount(c.count);
        shape->SetShapeRect(rect);
        EXPECT_EQ(VerticesOf(*shape), c.vertices);
    }
}

TEST(CD2DShapeComponentTest, FewerThanThreeVerticesKeepTheirWorldPoints)
{
    const SmartPtr<CD2DShapeComponent> shape(new CD2DShapeComponent);
    shape->SetVertices({ { 1, 2 }, { 30, 40 } });
    shape->SetTypeNameAndSync(12503);
    shape->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 100, 100));
    shape->PushTransform();
    shape->UpdateWorldPoints();
    shape->PopTransform();
    EXPECT_EQ(shape->GetWorldVertices(), (Points { { 1, 2 }, { 30, 40 } }));
}

TEST(CDRectComponentTest, DraggedCornersKeepARectangleOrReportWhatIsLeft)
{
    for (const componenttest::CornerDragCase& c : componenttest::CornerDragCases()) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDRectComponent> rect(new CDRectComponent);
        ASSERT_EQ(rect->Create({ 0, 0, 40, 30 }), 1);
        EXPECT_EQ(rect->SetVertexAt(c.index, c.dx, c.dy), c.result);
        EXPECT_EQ(VerticesOf(*rect), c.vertices);
    }
}

TEST(CDRectComponentTest, RotatedRectangleGrowsAlongItsOwnAxis)
{
    const SmartPtr<CDRectComponent> rect(new CDRectComponent);
    ASSERT_EQ(rect->Create({ 0, 0, 40, 20 }), 1);
    // A quarter turn: local x runs down the drawing, local y runs left.
    rect->SetTransform(std::make_unique<CDTransform>(0, 1, -1, 0, 0, 0));
    EXPECT_EQ(rect->GetVertex(2), QPoint(-20, 40));
    // Dragging it to the left on the drawing widens its local y extent.
    EXPECT_EQ(rect->SetVertexAt(2, -10, 0), 0);
    EXPECT_EQ(VerticesOf(*rect), (Points { { 0, 0 }, { 40, 0 }, { 40, 30 }, { 0, 30 } }));
}

TEST(CDRectComponentTest, TooFewCornersToDragChangeNothing)
{
    const SmartPtr<CDRectComponent> rect(new CDRectComponent);
    rect->SetVertices({ { 0, 0 }, { 10, 10 } });
    EXPECT_EQ(rect->SetVertexAt(1, 5, 5), 3);
    EXPECT_EQ(VerticesOf(*rect), (Points { { 0, 0 }, { 10, 10 } }));
    EXPECT_TRUE(rect->HasVertexHandles());
    EXPECT_FALSE(SmartPtr<CD2DShapeComponent>(new CD2DShapeComponent)->HasVertexHandles());
}

TEST(CDEmptyRectComponentTest, DefaultsLeaveTheFillStyleNone)
{
    const CDPropertySetContainer basic;
    const SmartPtr<CDEmptyRectComponent> empty(new CDEmptyRectComponent);
    const SmartPtr<CDRectComponent> rect(new CDRectComponent);
    empty->SetDWordValue(PROP_FILL_COLOR, 0x123456);
    empty->SetDefaultProperties(basic);
    rect->SetDefaultProperties(basic);
    int style = -1;
    ASSERT_TRUE(empty->GetIntValue(PROP_FILL_STYLE, &style));
    EXPECT_EQ(style, 0);
    ASSERT_TRUE(rect->GetIntValue(PROP_FILL_STYLE, &style));
    EXPECT_NE(style, 0);
    // Only the style changes: the colour is the style's, as the plain rectangle's.
    quint32 emptyColor = 0;
    quint32 rectColor = 1;
    empty->GetDWordValue(PROP_FILL_COLOR, &emptyColor);
    rect->GetDWordValue(PROP_FILL_COLOR, &rectColor);
    EXPECT_EQ(emptyColor, rectColor);

    const SmartPtr<CDComponent> clone(empty->Clone());
    EXPECT_NE(dynamic_cast<CDEmptyRectComponent*>(clone.Get()), nullptr);
}

// Shapes with only vertices and a shape rectangle, no values and no region, so that
// their records are what the layout says.
template <class Kind> SmartPtr<Kind> BareShape()
{
    SmartPtr<Kind> shape(new Kind);
    componenttest::RemoveAllValues(*shape);
    shape->SetVertexCount(4);
    shape->SetShapeRect({ 1, 2, 30, 40 });
    return shape;
}

const QByteArray kBareVertices = Ints({ 1, 4, 1, 2, 30, 2, 30, 40, 1, 40, 0 }) + kBareComponent;

TEST(CD2DShapeComponentTest, RecordsFollowTheirLayout)
{
    const QByteArray shapeRecord = Ints({ 2, 1, 2, 30, 40 }) + kBareVertices;
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray expected;
    };
    const Case cases[] = {
        { "closed shape", Store(*BareShape<CD2DShapeComponent>()), ClassTag("CD2DShapeComponent", 2) + shapeRecord },
        { "rectangle", Store(*BareShape<CDRectComponent>()), ClassTag("CDRectComponent", 2) + Ints({ 2 }) + shapeRecord },
        { "empty rectangle", Store(*BareShape<CDEmptyRectComponent>()),
            ClassTag("CDEmptyRectComponent", 1) + Ints({ 2 }) + shapeRecord },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.stored.toHex(), c.expected.toHex());
        const SmartPtr<CDComponent> read = LoadComponent(c.expected);
        auto* shape = dynamic_cast<CD2DShapeComponent*>(read.Get());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetShapeRect(), (Rect { 1, 2, 30, 40 }));
        EXPECT_EQ(VerticesOf(*shape), (Points { { 1, 2 }, { 30, 2 }, { 30, 40 }, { 1, 40 } }));
        const auto load = componenttest::ReadAndUse;
        EXPECT_GE(diagramtest::FuzzRecord(c.expected, load, componenttest::kUseRounds), c.expected.size());
    }
}

TEST(CD2DShapeComponentTest, OlderRecordsDeriveTheShapeRect)
{
    // Version 1: no rectangle; it is spanned by vertices 0 and 2.
    const SmartPtr<CDComponent> four = LoadComponent(ClassTag("CD2DShapeComponent", 2) + Ints({ 1 })
        + Ints({ 1, 4, 5, 6, 50, 6, 50, 60, 5, 60, 0 }) + kBareComponent);
    ASSERT_NE(dynamic_cast<CD2DShapeComponent*>(four.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<CD2DShapeComponent*>(four.Get())->GetShapeRect(), (Rect { 5, 6, 50, 60 }));

    const SmartPtr<CDComponent> two = LoadComponent(
        ClassTag("CD2DShapeComponent", 2) + Ints({ 0 }) + Ints({ 1, 2, 5, 6, 50, 60, 0 }) + kBareComponent);
    ASSERT_NE(dynamic_cast<CD2DShapeComponent*>(two.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<CD2DShapeComponent*>(two.Get())->GetShapeRect(), (Rect { 0, 0, 100, 100 }));

    // An old rectangle holds the point component's record alone; its shape rect stays empty.
    const SmartPtr<CDComponent> rect = LoadComponent(
        ClassTag("CDRectComponent", 2) + Ints({ 1 }) + Ints({ 1, 4, 5, 6, 50, 6, 50, 60, 5, 60, 0 }) + kBareComponent);
    ASSERT_NE(dynamic_cast<CDRectComponent*>(rect.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<CDRectComponent*>(rect.Get())->GetShapeRect(), (Rect {}));
    EXPECT_EQ(VerticesOf(*dynamic_cast<CDRectComponent*>(rect.Get())).size(), 4U);

    // Fewer than the 16 bytes of the rectangle.
    EXPECT_THROW(LoadComponent(ClassTag("CD2DShapeComponent", 2) + Ints({ 2, 1, 2, 3 })), platform::ArchiveException);
}

TEST(CDRectComponentTest, DrawsFillAndOutlineAt96Dpi)
{
    const SmartPtr<TestModel> model(new TestModel);
    auto* rect = new CDRectComponent;
    model->AppendChild(rect);
    ASSERT_EQ(rect->Create({ 10, 10, 50, 40 }), 1);
    rect->SetIntValue(PROP_FILL_STYLE, 1);
    rect->SetDWordValue(PROP_FILL_COLOR, 0x0000FF); // COLORREF red
    rect->SetIntValue(PROP_LINE_STYLE, 1);
    rect->SetIntValue(PROP_LINE_WIDTH, 3);
    rect->SetDWordValue(PROP_LINE_COLOR, 0xFF0000); // COLORREF blue

    QImage image = testsupport::ImageAt96Dpi(60, 60);
    {
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        rect->Draw(&context);
    }
    EXPECT_EQ(image.pixelColor(30, 25), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 25), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(30, 40), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(55, 45), QColor(Qt::white));
}

} // namespace

namespace {

bool Has(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(CD2DShapeComponentTest, KindsDescribeTheirOwnValues)
{
    const std::vector<int> shape = diagramtest::DescriptorIds(*SmartPtr<CD2DShapeComponent>(new CD2DShapeComponent));
    for (const int id : { PROP_FILL, PROP_LINE, PROP_SHADOW, PROP_ATTACH_AT_PERIMETER, PROP_TEXT, PROP_EDIT })
        EXPECT_TRUE(Has(shape, id)) << id;
    EXPECT_EQ(diagramtest::DescriptorIds(*SmartPtr<CDEmptyRectComponent>(new CDEmptyRectComponent)), shape);

    const std::vector<int> image = diagramtest::DescriptorIds(*SmartPtr<CDImageComponent>(new CDImageComponent));
    for (const int id : { PROP_LINE, PROP_SHADOW, PROP_TRANSPARENT, PROP_TRANSPARENCY_COLOR, PROP_TEXT, PROP_EDIT })
        EXPECT_TRUE(Has(image, id)) << id;
    EXPECT_FALSE(Has(image, PROP_FILL));
    EXPECT_FALSE(Has(image, PROP_ATTACH_AT_PERIMETER));
}

} // namespace
