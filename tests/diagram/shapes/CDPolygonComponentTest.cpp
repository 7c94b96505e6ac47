#include "diagram/shapes/CDPolygonComponent.h"
#include "diagram/shapes/CDClosedCurveComponent.h"
#include "diagram/shapes/CDPolyLineComponent.h"

#include "diagram/core/CDPropertySetContainer.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/ShapeTestSupport.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Common;
using Points = std::vector<QPoint>;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using shapestest::ComponentRecord;
using shapestest::LocalVertices;
using shapestest::PointRecord;

const Points kSeven = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 20, 10 }, { 20, 20 }, { 30, 20 }, { 30, 30 } };
const Points kSquare = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };

SmartPtr<CDPolygonComponent> MakePolygon(const Points& points)
{
    SmartPtr<CDPolygonComponent> polygon(new CDPolygonComponent());
    polygon->SetPoints(&points);
    return polygon;
}

TEST(CDPolygonComponentTest, PolylineKeepsEveryPointAndIsNamedPolyline)
{
    const SmartPtr<CDPolyLineComponent> polyline(new CDPolyLineComponent());
    polyline->SetDefaultProperties(CDPropertySetContainer());
    polyline->SetPoints(kSeven);
    EXPECT_EQ(LocalVertices(*polyline), kSeven);
    EXPECT_EQ(polyline->GetTypeName(), "Polyline");
    EXPECT_EQ(polyline->GetTypeId(), 10);
    EXPECT_TRUE(polyline->CanInsertVertex());
    EXPECT_TRUE(polyline->CanDeleteVertex());
    const SmartPtr<CDComponent> clone(polyline->Clone());
    EXPECT_EQ(clone->runtimeClass(), &CDPolyLineComponent::s_runtimeClass);
    EXPECT_EQ(LocalVertices(dynamic_cast<CDPolyLineComponent&>(*clone)), kSeven);
}

TEST(CDPolygonComponentTest, PolylineRecordStartsWithOneAndTwo)
{
    const SmartPtr<CDPolyLineComponent> polyline(new CDPolyLineComponent());
    polyline->SetPoints({ { 0, 0 }, { 10, 10 } });
    componenttest::RemoveAllValues(*polyline);
    const QByteArray head
        = ClassTag("CDPolyLineComponent", 1) + Ints({ 1, 2, 2 }) + PointRecord({ { 0, 0 }, { 10, 10 } });
    EXPECT_TRUE(Store(*polyline).startsWith(head));
    const QByteArray record = head + ComponentRecord();
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    ASSERT_NE(dynamic_cast<CDPolyLineComponent*>(read.Get()), nullptr);
    componenttest::RemoveAllValues(*read);
    EXPECT_EQ(Store(*read).toHex(), record.toHex());
}

TEST(CDPolygonComponentTest, PolygonDeletesDownToThreeAndInsertsAlways)
{
    const SmartPtr<CDPolygonComponent> polygon = MakePolygon(kSquare);
    const CDPointComponent& shape = *polygon;
    EXPECT_TRUE(shape.CanDeleteVertex());
    EXPECT_TRUE(shape.CanInsertVertex());
    polygon->DeleteVertex(3);
    EXPECT_FALSE(shape.CanDeleteVertex());
    EXPECT_TRUE(shape.CanInsertVertex());
    EXPECT_EQ(polygon->GetTypeName(), "2DShape");
    EXPECT_EQ(polygon->GetTypeId(), 1);
    EXPECT_EQ(polygon->GetShapeRect(), (Rect { 0, 0, 10, 10 }));
}

TEST(CDPolygonComponentTest, PolygonKeepsItsHandlesOnALockedLayerUnlikeAClosedCurve)
{
    const SmartPtr<CDPolygonComponent> polygon = MakePolygon(kSquare);
    SmartPtr<CDClosedCurveComponent> curve(new CDClosedCurveComponent());
    curve->SetPoints(&kSquare);
    for (const bool locked : { false, true }) {
        SCOPED_TRACE(locked);
        shapestest::SetLayerLocked(*polygon, locked);
        shapestest::SetLayerLocked(*curve, locked);
        EXPECT_TRUE(polygon->HasVertexHandles());
        EXPECT_EQ(curve->HasVertexHandles(), !locked);
    }
}

TEST(CDPolygonComponentTest, PolygonRecordIsSchemaTwoThenTheClosedShape)
{
    const SmartPtr<CDPolygonComponent> polygon = MakePolygon(kSquare);
    componenttest::RemoveAllValues(*polygon);
    const QByteArray head = ClassTag("CDPolygonComponent", 2) + Ints({ 2, 2, 0, 0, 10, 10 }) + PointRecord(kSquare);
    EXPECT_TRUE(Store(*polygon).startsWith(head));
    const QByteArray record = head + ComponentRecord();
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    ASSERT_NE(dynamic_cast<CDPolygonComponent*>(read.Get()), nullptr);
    componenttest::RemoveAllValues(*read);
    EXPECT_EQ(Store(*read).toHex(), record.toHex());

    const SmartPtr<CDComponent> old = componenttest::LoadComponent(
        ClassTag("CDPolygonComponent", 2) + Ints({ 1 }) + PointRecord(kSquare) + ComponentRecord());
    auto* oldPolygon = dynamic_cast<CDPolygonComponent*>(old.Get());
    ASSERT_NE(oldPolygon, nullptr);
    EXPECT_EQ(LocalVertices(*oldPolygon), kSquare);
}

} // namespace
