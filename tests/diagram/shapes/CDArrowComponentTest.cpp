#include "diagram/shapes/CDArrowComponent.h"

#include "diagram/components/CDRgn.h"
#include "diagram/components/CDTransform.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/EndpointTestSupport.h"
#include "tests/diagram/shapes/RecordingPaintDevice.h"
#include "tests/diagram/shapes/ShapeTestSupport.h"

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
using shapestest::PaintOp;

const QColor kBackground(Qt::white);
const QColor kRed(Qt::red);

const Points kRightward
    = { { 0, -20 }, { 160, -20 }, { 160, -40 }, { 200, 0 }, { 160, 40 }, { 160, 20 }, { 0, 20 }, { 0, 0 } };

SmartPtr<CDArrowComponent> MakeArrow(const Points& points)
{
    SmartPtr<CDArrowComponent> arrow(new CDArrowComponent());
    arrow->SetPoints(points);
    return arrow;
}

Points Handles(const CDComponent& component, quint16 kind)
{
    Points points;
    component.GetHandles(&points, kind);
    return points;
}

Points CtrlPoints(const CDArrowComponent& arrow)
{
    Points points;
    arrow.GetCtrlHandles(&points);
    return points;
}

std::vector<QPointF> Floats(const Points& points)
{
    return std::vector<QPointF>(points.begin(), points.end());
}

TEST(CDArrowComponentTest, OutlineLiesAlongTheFirstAndLastVertex)
{
    struct Case
    {
        const char* name;
        Points vertices;
        Points outline;
    };
    const Case cases[] = {
        { "rightward", { { 0, 0 }, { 200, 0 } },
            { { 0, -20 }, { 160, -20 }, { 160, -40 }, { 200, 0 }, { 160, 40 }, { 160, 20 }, { 0, 20 }, { 0, 0 } } },
        { "leftward", { { 200, 0 }, { 0, 0 } },
            { { 200, 20 }, { 40, 20 }, { 40, 40 }, { 0, 0 }, { 40, -40 }, { 40, -20 }, { 200, -20 }, { 200, 0 } } },
        { "a middle vertex bends nothing", { { 0, 0 }, { 100, 50 }, { 200, 0 } },
            { { 0, -20 }, { 160, -20 }, { 160, -40 }, { 200, 0 }, { 160, 40 }, { 160, 20 }, { 0, 20 }, { 0, 0 } } },
        { "downward", { { 0, 0 }, { 0, 100 } },
            { { 20, 0 }, { 20, 60 }, { 40, 60 }, { 0, 100 }, { -40, 60 }, { -20, 60 }, { -20, 0 }, { 0, 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDArrowComponent> arrow = MakeArrow(c.vertices);
        EXPECT_EQ(arrow->GetOutline(), c.outline);
        ASSERT_EQ(arrow->GetRegion().GetPolygons().size(), 1U);
        EXPECT_EQ(arrow->GetRegion().GetPolygons().front().GetPoints(), c.outline);
    }
}

TEST(CDArrowComponentTest, NewArrowIsAWhiteFilledArrowWithThreeHandles)
{
    const SmartPtr<CDArrowComponent> arrow = MakeArrow({ { 0, 0 }, { 200, 0 } });
    EXPECT_EQ(arrow->GetTypeName(), "Arrow");
    EXPECT_EQ(arrow->GetTypeId(), 1);
    EXPECT_TRUE(arrow->IsClosed());
    EXPECT_FALSE(arrow->HasVertexHandles());
    EXPECT_FALSE(arrow->CanInsertVertex());
    EXPECT_NE(arrow->GetDescriptor(PROP_FILL), nullptr);
    const auto* fill = dynamic_cast<const CDFillProperties*>(arrow->FindProperty(PROP_FILL, false));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetFillStyle(), 1);
    EXPECT_EQ(fill->GetFillColor(), 0xFFFFFFU);
    EXPECT_EQ(CtrlPoints(*arrow), (Points { { 40, 20 }, { 40, 40 }, { 0, 20 } }));
    // The handles stand on outline points 5, 2 and 6.
    EXPECT_EQ(
        Handles(*arrow, CDComponent::HANDLE_KIND_CONTROL_POINT), (Points { { 160, 20 }, { 160, -40 }, { 0, 20 } }));
    EXPECT_EQ(Handles(*arrow, CDComponent::HANDLE_KIND_VERTEX), (Points { { 0, 0 }, { 200, 0 } }));

    arrow->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 1, 5, 7));
    EXPECT_EQ(
        Handles(*arrow, CDComponent::HANDLE_KIND_CONTROL_POINT), (Points { { 165, 27 }, { 165, -33 }, { 5, 27 } }));
}

TEST(CDArrowComponentTest, MovingAHandleChangesItsMeasuresInTheArrowsFrame)
{
    struct Case
    {
        const char* name;
        Points vertices;
        int index;
        QPoint delta;
        Points handles;
    };
    const Case cases[] = {
        { "head widened", { { 0, 0 }, { 200, 0 } }, 1, { 0, -10 }, { { 40, 20 }, { 40, 50 }, { 0, 20 } } },
        { "head lengthened", { { 0, 0 }, { 200, 0 } }, 1, { -15, 0 }, { { 40, 20 }, { 55, 40 }, { 0, 20 } } },
        { "shaft thickened", { { 0, 0 }, { 200, 0 } }, 0, { 0, 5 }, { { 40, 25 }, { 40, 40 }, { 0, 20 } } },
        { "tail moved in", { { 0, 0 }, { 200, 0 } }, 2, { 30, 0 }, { { 40, 20 }, { 40, 40 }, { 30, 20 } } },
        { "leftward arrow, head widened", { { 200, 0 }, { 0, 0 } }, 1, { 0, 10 },
            { { 40, 20 }, { 40, 50 }, { 0, 20 } } },
        { "past the tip, unlimited", { { 0, 0 }, { 200, 0 } }, 0, { 100, 0 }, { { -60, 20 }, { 40, 40 }, { 0, 20 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDArrowComponent> arrow = MakeArrow(c.vertices);
        EXPECT_EQ(arrow->MoveCtrlPoint(c.index, c.delta.x(), c.delta.y()), 0);
        EXPECT_EQ(CtrlPoints(*arrow), c.handles);
    }
    const SmartPtr<CDArrowComponent> arrow = MakeArrow({ { 0, 0 }, { 200, 0 } });
    for (const int index : { 3, -1 }) {
        EXPECT_EQ(arrow->MoveCtrlHandle(index, 5, 5), 3) << index;
        EXPECT_EQ(CtrlPoints(*arrow), (Points { { 40, 20 }, { 40, 40 }, { 0, 20 } })) << index;
    }
    EXPECT_EQ(SmartPtr<CDArrowComponent>(new CDArrowComponent())->MoveCtrlHandle(0, 1, 1), 3);

    // With its own transform doubling y, a drawing offset of 20 is 10 in the arrow's units.
    arrow->SetTransform(std::make_unique<CDTransform>(1, 0, 0, 2, 0, 0));
    EXPECT_EQ(arrow->MoveCtrlHandle(1, 0, -20), 0);
    EXPECT_EQ(CtrlPoints(*arrow)[1], QPoint(40, 50));
}

TEST(CDArrowComponentTest, DrawsNoDecorationsAndTheShadowPassOffsetsTheOutline)
{
    const SmartPtr<CDArrowComponent> arrow = MakeArrow({ { 0, 0 }, { 200, 0 } });
    arrow->SetProperty(CDEndpointProperty(PROP_SOURCE_ENDPOINT, 3));
    arrow->SetProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, 5));
    EXPECT_EQ(arrow->GetSourceEndpoint(), nullptr);
    EXPECT_EQ(arrow->GetTargetEndpoint(), nullptr);
    shapestest::RecordingPaintDevice device;
    shapestest::DrawOn(&device, *arrow);
    ASSERT_EQ(device.Ops().size(), 2U);
    for (const PaintOp& op : device.Ops()) {
        EXPECT_EQ(op.kind, PaintOp::Kind::Path);
        std::vector<QPointF> ends = shapestest::PathEnds(op.path);
        ASSERT_EQ(ends.size(), 9U); // closed back to the first point
        ends.pop_back();
        EXPECT_EQ(ends, Floats(kRightward));
    }
    EXPECT_TRUE(device.Ops()[0].brushColor.has_value());
    EXPECT_TRUE(device.Ops()[1].penColor.has_value());

    CDShadowProperties shadow;
    shadow.SetShadowStyle(1);
    shadow.SetHorzOffset(5);
    shadow.SetVertOffset(7);
    arrow->SetProperty(shadow);
    device.Clear();
    {
        platform::gdi::GdiDc dc(&device);
        CGraphicsContext context(&dc);
        arrow->DrawShadow(&context);
    }
    ASSERT_FALSE(device.Ops().empty());
    std::vector<QPointF> ends = shapestest::PathEnds(device.Ops().front().path);
    ASSERT_EQ(ends.size(), 9U);
    EXPECT_EQ(ends.front(), QPointF(5, -13));
    EXPECT_EQ(ends[3], QPointF(205, 7));
    // The normal pass after it draws where the arrow is.
    device.Clear();
    shapestest::DrawOn(&device, *arrow);
    EXPECT_EQ(shapestest::PathEnds(device.Ops().front().path).front(), QPointF(0, -20));
}

TEST(CDArrowComponentTest, TrackingDrawsTheOutlinePolygon)
{
    const SmartPtr<CDArrowComponent> arrow = MakeArrow({ { 0, 0 }, { 200, 0 } });
    arrow->SetTrackingFlag(true);
    shapestest::RecordingPaintDevice device;
    shapestest::DrawOn(&device, *arrow);
    ASSERT_EQ(device.Ops().size(), 1U);
    EXPECT_EQ(device.Ops().front().kind, PaintOp::Kind::Polygon);
    EXPECT_EQ(device.Ops().front().points, Floats(kRightward));
}

QByteArray ArrowRecord(qint32 outlineCount, const Points& outline)
{
    QByteArray bytes = ClassTag("CDArrowComponent", 1) + Ints({ 1, outlineCount });
    for (const QPoint& point : outline)
        bytes += Ints({ point.x(), point.y() });
    bytes += Ints({ 2, 1, 2, 0, 0, 200, 0, 3, 40, 20, 40, 40, 0, 20 });
    return bytes + Ints({ 2, 0, 0, -40, 200, 40 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
}

TEST(CDArrowComponentTest, RecordHoldsTheOutlineThenTheOneDimensionalShape)
{
    const SmartPtr<CDArrowComponent> arrow = MakeArrow({ { 0, 0 }, { 200, 0 } });
    componenttest::RemoveAllValues(*arrow);
    const QByteArray record = ArrowRecord(8, kRightward);
    EXPECT_EQ(Store(*arrow).toHex(), record.toHex());
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    ASSERT_NE(dynamic_cast<CDArrowComponent*>(read.Get()), nullptr);
    componenttest::RemoveAllValues(*read);
    EXPECT_EQ(Store(*read).toHex(), record.toHex());
    const SmartPtr<CDComponent> clone(arrow->Clone());
    EXPECT_EQ(dynamic_cast<CDArrowComponent&>(*clone).GetOutline(), kRightward);
    const auto load = componenttest::ReadAndUse;
    EXPECT_GT(diagramtest::FuzzRecord(record, load, componenttest::kUseRounds), 0);
}

TEST(CDArrowComponentTest, ReadOutlineOfAnyCountIsComputedAgainBeforeUse)
{
    struct Case
    {
        const char* name;
        qint32 count;
        Points stored;
    };
    const Case cases[] = {
        { "no outline", 0, {} },
        { "three points", 3, Points(3, QPoint(9, 9)) },
        { "twelve points", 12, Points(12, QPoint(9, 9)) },
        { "negative count", -5, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> read = componenttest::LoadComponent(ArrowRecord(c.count, c.stored));
        auto* arrow = dynamic_cast<CDArrowComponent*>(read.Get());
        ASSERT_NE(arrow, nullptr);
        EXPECT_LE(arrow->GetOutline().size(), 8U);
        shapestest::RecordingPaintDevice device;
        shapestest::DrawOn(&device, *arrow);
        EXPECT_EQ(arrow->GetOutline(), kRightward);
        arrow->UpdateRegion();
        EXPECT_EQ(arrow->GetRegion().GetPolygons().front().GetPoints(), kRightward);
    }
    // A count past the bytes fails before anything is read or allocated.
    EXPECT_THROW(componenttest::LoadComponent(ArrowRecord(0x7FFFFFFF, kRightward)), platform::ArchiveException);
    EXPECT_THROW(componenttest::LoadComponent(ArrowRecord(100, kRightward)), platform::ArchiveException);
}

TEST(CDArrowComponentTest, ArrowInPixels)
{
    const SmartPtr<CDArrowComponent> arrow = MakeArrow({ { 10, 50 }, { 190, 50 } });
    shapestest::SetFillColor(*arrow, 0x0000FF);
    QImage image = shapestest::MakeImage96Dpi(200, 100, kBackground);
    shapestest::DrawOn(&image, *arrow);
    // The shaft spans y 30 to 70 up to x 150; the head's barbs are at (150, 10) and (150, 90).
    shapestest::ExpectPixels(image,
        {
            { "shaft", { 80, 50 }, kRed },
            { "shaft near its edge", { 80, 33 }, kRed },
            { "above the shaft", { 80, 25 }, kBackground },
            { "head", { 170, 50 }, kRed },
            { "head beside the shaft", { 155, 22 }, kRed },
            { "outside the barb's edge", { 175, 20 }, kBackground },
            { "beyond the tip", { 195, 50 }, kBackground },
            { "behind the tail", { 5, 50 }, kBackground },
        });
}

} // namespace
