#include "diagram/shapes/CD1DShapeComponent.h"

#include "diagram/shapes/CDEndpoint.h"
#include "diagram/shapes/OrthogonalRouter.h"

#include "diagram/components/CDRgn.h"
#include "diagram/components/CDTransform.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Common;
using Points = std::vector<QPoint>;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;

SmartPtr<CD1DShapeComponent> MakeShape(const Points& points, bool orthogonal = false)
{
    SmartPtr<CD1DShapeComponent> shape(new CD1DShapeComponent());
    shape->SetIntValue(PROP_ORTHOGONAL, orthogonal ? 1 : 0);
    shape->SetPoints(points);
    return shape;
}

Points Vertices(const CD1DShapeComponent& shape)
{
    Points points;
    for (int i = 0; i < shape.GetVertexCount(); ++i)
        points.push_back(shape.GetVertex(i));
    return points;
}

TEST(CD1DShapeComponentTest, NewShapeHasOrthogonalOffPadsFiftyAndItsDescriptors)
{
    const SmartPtr<CD1DShapeComponent> shape(new CD1DShapeComponent());
    int value = -1;
    ASSERT_TRUE(shape->GetIntValue(PROP_ORTHOGONAL, &value));
    EXPECT_EQ(value, 0);
    for (const int id : { PROP_PAD_LEFT, PROP_PAD_TOP, PROP_PAD_RIGHT, PROP_PAD_BOTTOM }) {
        ASSERT_TRUE(shape->GetIntValue(id, &value)) << id;
        EXPECT_EQ(value, 50) << id;
    }
    for (const int id : { PROP_TYPE, PROP_LINE, PROP_SHADOW, PROP_ORTHOGONAL, PROP_PAD_LEFT, PROP_PAD_TOP,
             PROP_PAD_RIGHT, PROP_PAD_BOTTOM })
        EXPECT_NE(shape->GetDescriptor(id), nullptr) << id;
    EXPECT_EQ(shape->GetDescriptor(PROP_SOURCE_ENDPOINT), nullptr);
    EXPECT_EQ(shape->GetTypeId(), 1);

    shape->SetPoints({ { 0, 0 }, { 10, 0 } });
    EXPECT_EQ(shape->GetTypeName(), "1DShape");
    const auto* line = dynamic_cast<const CDLineProperties*>(shape->FindProperty(PROP_LINE, false));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetLineWidth(), 1);
    EXPECT_NE(shape->FindProperty(PROP_SHADOW, false), nullptr);
}

TEST(CD1DShapeComponentTest, VertexDeletionKeepsTwoAndInsertionIsAlwaysAllowed)
{
    EXPECT_FALSE(MakeShape({ { 0, 0 }, { 10, 0 } })->CanDeleteVertex());
    EXPECT_TRUE(MakeShape({ { 0, 0 }, { 10, 0 }, { 10, 10 } })->CanDeleteVertex());
    EXPECT_TRUE(MakeShape({ { 0, 0 }, { 10, 0 } })->CanInsertVertex());
}

TEST(CD1DShapeComponentTest, ExitDirectionsOfCoincidentEndsAreUpAndDown)
{
    QPoint source;
    QPoint target;
    MakeShape({ { 5, 5 }, { 5, 5 } })->GetExitDirections(&source, &target);
    EXPECT_EQ(source, QPoint(0, -1));
    EXPECT_EQ(target, QPoint(0, 1));
}

TEST(CD1DShapeComponentTest, OrthogonalPointsAreRoutedBetweenTheEnds)
{
    const SmartPtr<CD1DShapeComponent> shape = MakeShape({ { 0, 0 }, { 30, 30 }, { 100, 200 } }, true);
    EXPECT_EQ(Vertices(*shape), (Points { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 200 } }));
    EXPECT_TRUE(shape->IsOrthogonalPath());
    EXPECT_FALSE(MakeShape({ { 0, 0 }, { 100, 200 } })->IsOrthogonalPath());

    // The pads are read from the shape: down, down runs under both ends by PadBottom.
    shape->SetIntValue(PROP_PAD_BOTTOM, 10);
    shape->SetOrthogonalRoute({ 0, 1 }, { 0, 1 });
    EXPECT_EQ(Vertices(*shape), (Points { { 0, 0 }, { 0, 210 }, { 100, 210 }, { 100, 200 } }));
}

TEST(CD1DShapeComponentTest, RouteIsStoredThroughTheShapesTransform)
{
    const SmartPtr<CD1DShapeComponent> shape(new CD1DShapeComponent());
    shape->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 1000, 0));
    shape->SetIntValue(PROP_ORTHOGONAL, 1);
    shape->SetPoints({ { 0, 0 }, { 100, 200 } });
    EXPECT_EQ(Vertices(*shape), (Points { { 1000, 0 }, { 1000, 100 }, { 1100, 100 }, { 1100, 200 } }));
    Points local;
    shape->GetVertices(&local);
    EXPECT_EQ(local, (Points { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 200 } }));
}

TEST(CD1DShapeComponentTest, PointAtPercentWalksTheChain)
{
    struct Case
    {
        const char* name;
        Points points;
        int percent;
        QPoint point;
        int first;
        int second;
    };
    const Case cases[] = {
        { "above 100 is the first vertex", { { 0, 0 }, { 100, 0 } }, 101, { 0, 0 }, 0, 1 },
        { "negative is the first vertex", { { 3, 4 }, { 100, 0 } }, -1, { 3, 4 }, 0, 1 },
        { "100 is the last vertex", { { 0, 0 }, { 100, 0 } }, 100, { 100, 0 }, 0, 1 },
        { "50 is the middle", { { 0, 0 }, { 100, 0 } }, 50, { 50, 0 }, 0, 1 },
        { "75 on the second segment", { { 0, 0 }, { 0, 100 }, { 100, 100 } }, 75, { 50, 100 }, 1, 2 },
        { "0 on a chain starting with no length", { { 0, 0 }, { 0, 0 }, { 10, 0 } }, 0, { 0, 0 }, 1, 2 },
        { "no length anywhere", { { 7, 7 }, { 7, 7 } }, 50, { 7, 7 }, 0, 1 },
    };
    for (const Case& c : cases) {
        int first = -1;
        int second = -1;
        EXPECT_EQ(MakeShape(c.points)->PointAtPercent(c.percent, &first, &second), c.point) << c.name;
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(second, c.second) << c.name;
    }
    int first = -1;
    int second = -1;
    EXPECT_EQ(MakeShape({ { 9, 8 } })->PointAtPercent(50, &first, &second), QPoint(9, 8));
}

TEST(CD1DShapeComponentTest, EndpointSettersDropUnknownStylesAndNeedTheValue)
{
    const SmartPtr<CD1DShapeComponent> shape = MakeShape({ { 0, 0 }, { 100, 0 } });
    shape->SetSourceEndpoint(3); // the bare shape has no 600
    EXPECT_EQ(shape->FindProperty(PROP_SOURCE_ENDPOINT, false), nullptr);

    shape->AddProperty(CDEndpointProperty(PROP_SOURCE_ENDPOINT, 2));
    shape->AddProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, 0));
    shape->SetSourceEndpoint(45);
    shape->SetTargetEndpoint(3);
    int style = -1;
    ASSERT_TRUE(shape->GetIntValue(PROP_SOURCE_ENDPOINT, &style));
    EXPECT_EQ(style, 0);
    EXPECT_EQ(shape->GetSourceEndpoint(), nullptr);
    ASSERT_TRUE(shape->GetIntValue(PROP_TARGET_ENDPOINT, &style));
    EXPECT_EQ(style, 3);
    ASSERT_NE(shape->GetTargetEndpoint(), nullptr);
    EXPECT_EQ(shape->GetTargetEndpoint()->GetStyle(), EndpointStyle(3));

    // An archived style beyond the table is drawn plain.
    shape->SetIntValue(PROP_TARGET_ENDPOINT, 99);
    EXPECT_EQ(shape->GetTargetEndpoint(), nullptr);
}

TEST(CD1DShapeComponentTest, OrthogonalVertexMovesKeepSegmentsStraight)
{
    const Points chain { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 200 } };
    struct Case
    {
        const char* name;
        int index;
        QPoint by;
        Points result;
    };
    const Case cases[] = {
        { "vertex 1 below a vertical first segment moves only vertically; its neighbour follows", 1, { 10, 20 },
            { { 0, 0 }, { 0, 120 }, { 100, 120 }, { 100, 200 } } },
        { "vertex 2 drags vertex 1 along its row", 2, { 10, 20 },
            { { 0, 0 }, { 0, 120 }, { 100, 120 }, { 100, 200 } } },
        { "the source end drags its neighbour sideways only", 0, { 5, 7 },
            { { 5, 7 }, { 5, 100 }, { 100, 100 }, { 100, 200 } } },
    };
    for (const Case& c : cases) {
        const SmartPtr<CD1DShapeComponent> shape = MakeShape(chain);
        shape->SetIntValue(PROP_ORTHOGONAL, 1);
        EXPECT_EQ(shape->MoveVertex(c.index, c.by.x(), c.by.y()), 0) << c.name;
        EXPECT_EQ(Vertices(*shape), c.result) << c.name;
    }
    const SmartPtr<CD1DShapeComponent> free = MakeShape(chain);
    free->MoveVertex(1, 10, 20);
    EXPECT_EQ(Vertices(*free), (Points { { 0, 0 }, { 10, 120 }, { 100, 100 }, { 100, 200 } }));
    EXPECT_EQ(free->SetVertexAt(4, 1, 1), 3);
    EXPECT_EQ(free->SetVertexAt(-1, 1, 1), 3);
}

TEST(CD1DShapeComponentTest, RegionFollowsTheOpenChainAndTheDecorations)
{
    const SmartPtr<CD1DShapeComponent> shape = MakeShape({ { 0, 0 }, { 100, 0 }, { 100, 100 } });
    const CDRgn& region = shape->GetRegion();
    EXPECT_NE(region.HitTest(50, 0, 3), 0);
    EXPECT_NE(region.HitTest(100, 50, 3), 0);
    EXPECT_EQ(region.HitTest(50, 50, 3), 0) << "no closing segment";
    EXPECT_EQ(region.HitTest(101, 95, 0), 0);

    CDRgn copy;
    shape->GetRegionCopy(&copy);
    EXPECT_EQ(copy.HitTestIndex(100, 50, 3), 1);
    EXPECT_EQ(copy.HitTest(50, 50, 3), 0) << "no closing segment in the copy either";

    shape->AddProperty(CDEndpointProperty(PROP_SOURCE_ENDPOINT, 0));
    shape->AddProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, 3));
    shape->UpdateRegion();
    // The filled arrow at (100, 100) points down: beside the line inside its head, but not
    // beside the line above it.
    EXPECT_NE(shape->GetRegion().HitTest(101, 95, 0), 0);
    EXPECT_EQ(shape->GetRegion().HitTest(105, 50, 3), 0);
}

TEST(CD1DShapeComponentTest, RegionCopyPlacesTheDecorationsAndPutsThemBack)
{
    const SmartPtr<CD1DShapeComponent> shape = MakeShape({ { 0, 0 }, { 0, 100 } });
    shape->AddProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, 3));
    shape->UpdateRegion();
    CDEndpoint* arrow = shape->GetTargetEndpoint();
    ASSERT_NE(arrow, nullptr);
    arrow->Update(5, 6, 7, 8, 0);
    arrow->SetSize(30, 40);

    shape->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 500, 0));
    CDRgn copy;
    shape->GetRegionCopy(&copy);
    EXPECT_NE(copy.HitTest(501, 95, 0), 0) << "the arrow on the moved tip";
    EXPECT_EQ(arrow->GetLineStart(), QPoint(5, 6));
    EXPECT_EQ(arrow->GetTip(), QPoint(7, 8));
    EXPECT_EQ(arrow->GetLength(), 30);
    EXPECT_EQ(arrow->GetWidth(), 40);
}

TEST(CD1DShapeComponentTest, UnderTwoVerticesThereAreNoEnds)
{
    const SmartPtr<CD1DShapeComponent> shape = MakeShape({ { 4, 4 } });
    shape->AddProperty(CDEndpointProperty(PROP_SOURCE_ENDPOINT, 3));
    shape->AddProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, 3));
    EXPECT_EQ(shape->GetSourceEndpoint(), nullptr);
    EXPECT_EQ(shape->GetTargetEndpoint(), nullptr);
    shape->UpdateRegion();
    CDRgn copy;
    shape->GetRegionCopy(&copy);
    EXPECT_EQ(copy.HitTest(4, 4, 0), 0);
}

TEST(CD1DShapeComponentTest, RecordIsSchemaTwoThenThePointRecord)
{
    const SmartPtr<CD1DShapeComponent> shape = MakeShape({ { 1, 2 }, { 3, 4 } });
    componenttest::RemoveAllValues(*shape);
    const QByteArray pointAndComponent
        = Ints({ 1, 2, 1, 2, 3, 4, 0 }) + Ints({ 2, 0, 1, 2, 3, 4 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
    const QByteArray expected = ClassTag("CD1DShapeComponent", 2) + Ints({ 2 }) + pointAndComponent;
    EXPECT_EQ(Store(*shape).toHex(), expected.toHex());

    // Any schema in the first place is read.
    const SmartPtr<CDComponent> read
        = componenttest::LoadComponent(ClassTag("CD1DShapeComponent", 2) + Ints({ 77 }) + pointAndComponent);
    auto* loaded = dynamic_cast<CD1DShapeComponent*>(read.Get());
    ASSERT_NE(loaded, nullptr);
    Points vertices;
    loaded->GetVertices(&vertices);
    EXPECT_EQ(vertices, (Points { { 1, 2 }, { 3, 4 } }));
    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(expected, load, componenttest::kUseRounds), expected.size());
}

TEST(CD1DShapeComponentTest, CloneIsAOneDimensionalShapeWithTheSameValues)
{
    const SmartPtr<CD1DShapeComponent> shape = MakeShape({ { 0, 0 }, { 10, 20 } });
    shape->SetIntValue(PROP_PAD_LEFT, 7);
    const SmartPtr<CDComponent> clone(shape->Clone());
    auto* copy = dynamic_cast<CD1DShapeComponent*>(clone.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->runtimeClass(), &CD1DShapeComponent::s_runtimeClass);
    EXPECT_EQ(Vertices(*copy), Vertices(*shape));
    EXPECT_EQ(copy->GetRoutePads().left, 7);
    EXPECT_EQ(copy->GetProperties().size(), shape->GetProperties().size());
}

} // namespace
