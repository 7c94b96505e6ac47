#include "diagram/shapes/CDEllipseComponent.h"

#include "diagram/components/CDTransform.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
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
#include <utility>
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

// The ellipse's points for (0, 0, 100, 60), rounded.
const Points kEllipsePoints = { { 85, 51 }, { 105, 39 }, { 105, 21 }, { 85, 9 }, { 66, -3 }, { 34, -3 }, { 15, 9 },
    { -5, 21 }, { -5, 39 }, { 15, 51 }, { 34, 63 }, { 66, 63 }, { 85, 51 } };

SmartPtr<CDEllipseComponent> MakeEllipse(const Rect& rect)
{
    SmartPtr<CDEllipseComponent> ellipse(new CDEllipseComponent());
    ellipse->Create(rect);
    return ellipse;
}

// The points it is drawn and hit through, with `own` as its transform.
Points WorldPoints(const Rect& rect, std::unique_ptr<CDTransform> own = nullptr)
{
    const SmartPtr<CDEllipseComponent> ellipse = MakeEllipse(rect);
    ellipse->SetTransform(std::move(own));
    ellipse->UpdateRegion();
    return ellipse->GetWorldVertices();
}

TEST(CDEllipseComponentTest, ThirteenPointsOfFourArcs)
{
    const SmartPtr<CDEllipseComponent> ellipse = MakeEllipse({ 0, 0, 100, 60 });
    EXPECT_EQ(ellipse->GetVertexCount(), 13);
    EXPECT_EQ(ellipse->GetTypeName(), "2DShape");
    EXPECT_EQ(ellipse->GetShapeRect(), (Rect { 0, 0, 100, 60 }));
    EXPECT_EQ(WorldPoints({ 0, 0, 100, 60 }), kEllipsePoints);
    EXPECT_EQ(WorldPoints({ 100, 60, 0, 0 }), kEllipsePoints);

    // A circle's points on the curve lie at 45 degrees, not at the middles of the sides.
    const Points circle = WorldPoints({ 0, 0, 100, 100 });
    ASSERT_EQ(circle.size(), 13U);
    EXPECT_EQ(circle[0], QPoint(85, 85));
    EXPECT_EQ(circle[3], QPoint(85, 15));
    EXPECT_EQ(circle[6], QPoint(15, 15));
    EXPECT_EQ(circle[9], QPoint(15, 85));

    const Points shifted = WorldPoints({ 0, 0, 100, 60 }, std::make_unique<CDTransform>(1, 0, 0, 1, 10, -20));
    ASSERT_EQ(shifted.size(), 13U);
    for (size_t i = 0; i < shifted.size(); ++i)
        EXPECT_EQ(shifted[i], kEllipsePoints[i] + QPoint(10, -20)) << i;
}

TEST(CDEllipseComponentTest, EmptyEllipseTurnsOnlyTheFillStyleOffAndCopiesAsAnEllipse)
{
    SmartPtr<CDEllipseComponent> empty(new CDEmptyEllipseComponent());
    empty->Create({ 0, 0, 100, 60 });
    CDPropertySetContainer style;
    auto fill = std::make_unique<CDFillProperties>();
    fill->SetFillColor(0x123456);
    fill->SetFillStyle(1);
    style.AddValue(std::move(fill), true);
    empty->SetDefaultProperties(style);
    const auto* value = dynamic_cast<const CDFillProperties*>(empty->FindProperty(PROP_FILL, false));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetFillStyle(), 0);
    EXPECT_EQ(value->GetFillColor(), 0x123456U);

    const SmartPtr<CDComponent> clone(empty->Clone());
    EXPECT_EQ(clone->runtimeClass(), &CDEllipseComponent::s_runtimeClass);
    const auto* cloned = dynamic_cast<const CDFillProperties*>(clone->FindProperty(PROP_FILL, false));
    ASSERT_NE(cloned, nullptr);
    EXPECT_TRUE(cloned->IsEqual(*value));
}

// The editor sizes a component inserted by class from its clone.
TEST(CDEllipseComponentTest, CloneHasTheOriginalsOutline)
{
    const Points corners = { { 0, 0 }, { 100, 0 }, { 100, 60 }, { 0, 60 } };
    SmartPtr<CDEllipseComponent> byPoints(new CDEllipseComponent());
    byPoints->SetPoints(&corners);
    SmartPtr<CDEllipseComponent> empty(new CDEmptyEllipseComponent());
    empty->Create({ 0, 0, 100, 60 });
    const std::pair<const char*, SmartPtr<CDEllipseComponent>> cases[]
        = { { "ellipse", MakeEllipse({ 0, 0, 100, 60 }) }, { "empty ellipse", empty }, { "set by points", byPoints } };
    for (const auto& [name, original] : cases) {
        SCOPED_TRACE(name);
        original->UpdateRegion();
        const SmartPtr<CDComponent> made(original->Clone());
        auto& clone = dynamic_cast<CDEllipseComponent&>(*made);
        clone.UpdateRegion();
        EXPECT_EQ(clone.GetShapeRect(), (Rect { 0, 0, 100, 60 }));
        EXPECT_EQ(shapestest::LocalVertices(clone), shapestest::LocalVertices(*original));
        EXPECT_EQ(clone.GetWorldVertices(), kEllipsePoints);
        EXPECT_EQ(clone.GetBounds(), original->GetBounds());
        EXPECT_EQ(clone.GetRegion().HitTest(50, 30, 0), 1);
    }
}

TEST(CDEllipseComponentTest, FilledAndStrokedPathButOnlyAnOutlineWhileTracked)
{
    const SmartPtr<CDEllipseComponent> ellipse = MakeEllipse({ 0, 0, 100, 60 });
    shapestest::RecordingPaintDevice device;
    shapestest::DrawOn(&device, *ellipse);
    ASSERT_EQ(device.Ops().size(), 2U);
    const PaintOp& fill = device.Ops()[0];
    const PaintOp& stroke = device.Ops()[1];
    EXPECT_EQ(fill.kind, PaintOp::Kind::Path);
    EXPECT_TRUE(fill.brushColor.has_value());
    EXPECT_FALSE(fill.penColor.has_value());
    EXPECT_EQ(fill.fillRule, Qt::WindingFill);
    EXPECT_EQ(stroke.kind, PaintOp::Kind::Path);
    EXPECT_TRUE(stroke.penColor.has_value());
    EXPECT_FALSE(stroke.brushColor.has_value());
    const std::vector<QPointF> ends = shapestest::PathEnds(fill.path);
    EXPECT_EQ(ends, (std::vector<QPointF> { { 85, 51 }, { 85, 9 }, { 15, 9 }, { 15, 51 }, { 85, 51 } }));

    ellipse->SetTrackingFlag(true);
    device.Clear();
    shapestest::DrawOn(&device, *ellipse);
    ASSERT_FALSE(device.Ops().empty());
    for (const PaintOp& op : device.Ops())
        EXPECT_EQ(op.kind, PaintOp::Kind::Line);
}

QByteArray EllipseRecord(qint32 version, const Points& vertices)
{
    QByteArray bytes = ClassTag("CDEllipseComponent", 2) + Ints({ version });
    if (version >= 2)
        bytes += Ints({ 2, 0, 0, 100, 60 });
    bytes += Ints({ 1, qint32(vertices.size()) });
    for (const QPoint& point : vertices)
        bytes += Ints({ point.x(), point.y() });
    return bytes + Ints({ 0 }) + Ints({ 2, 0, -5, -3, 105, 63 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
}

Points Corners()
{
    Points corners(13);
    corners[0] = { 0, 0 };
    corners[1] = { 100, 0 };
    corners[2] = { 100, 60 };
    corners[3] = { 0, 60 };
    return corners;
}

TEST(CDEllipseComponentTest, RecordIsSchemaTwoThenTheClosedShape)
{
    const SmartPtr<CDEllipseComponent> ellipse = MakeEllipse({ 0, 0, 100, 60 });
    componenttest::RemoveAllValues(*ellipse);
    const QByteArray record = EllipseRecord(2, Corners());
    EXPECT_EQ(Store(*ellipse).toHex(), record.toHex());
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    ASSERT_NE(dynamic_cast<CDEllipseComponent*>(read.Get()), nullptr);
    componenttest::RemoveAllValues(*read);
    EXPECT_EQ(Store(*read).toHex(), record.toHex());

    SmartPtr<CDEllipseComponent> empty(new CDEmptyEllipseComponent());
    empty->Create({ 0, 0, 100, 60 });
    componenttest::RemoveAllValues(*empty);
    QByteArray emptyRecord = record;
    emptyRecord.replace(ClassTag("CDEllipseComponent", 2), ClassTag("CDEmptyEllipseComponent", 1));
    EXPECT_EQ(Store(*empty).toHex(), emptyRecord.toHex());
}

TEST(CDEllipseComponentTest, ReadEllipseKeepsThirteenVertices)
{
    struct Case
    {
        const char* name;
        QByteArray record;
    };
    const Case cases[] = {
        { "four corners", EllipseRecord(2, { { 0, 0 }, { 100, 0 }, { 100, 60 }, { 0, 60 } }) },
        { "no vertices", EllipseRecord(2, {}) },
        { "twenty vertices", EllipseRecord(2, Points(20, QPoint(7, 7))) },
        { "old record spanned by vertices 0 and 2", EllipseRecord(1, { { 0, 0 }, { 100, 0 }, { 100, 60 } }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> read = componenttest::LoadComponent(c.record);
        auto* ellipse = dynamic_cast<CDEllipseComponent*>(read.Get());
        ASSERT_NE(ellipse, nullptr);
        EXPECT_EQ(ellipse->GetVertexCount(), 13);
        EXPECT_EQ(ellipse->GetShapeRect(), (Rect { 0, 0, 100, 60 }));
        ellipse->UpdateRegion();
        EXPECT_EQ(ellipse->GetWorldVertices(), kEllipsePoints);
        shapestest::RecordingPaintDevice device;
        EXPECT_NO_THROW(shapestest::DrawOn(&device, *ellipse));
    }
    const SmartPtr<CDEllipseComponent> ellipse = MakeEllipse({ 0, 0, 10, 10 });
    const Points five = { { 0, 0 }, { 100, 0 }, { 100, 60 }, { 50, 70 }, { 0, 60 } };
    EXPECT_NE(ellipse->SetPoints(&five), 0);
    EXPECT_EQ(ellipse->GetVertexCount(), 13);
    EXPECT_EQ(ellipse->GetShapeRect(), (Rect { 0, 0, 100, 70 }));
    const auto load = componenttest::ReadAndUse;
    EXPECT_GT(diagramtest::FuzzRecord(EllipseRecord(2, Corners()), load, componenttest::kUseRounds), 0);
}

TEST(CDEllipseComponentTest, EllipseInPixels)
{
    const SmartPtr<CDEllipseComponent> ellipse = MakeEllipse({ 0, 0, 100, 60 });
    shapestest::SetFillColor(*ellipse, 0x0000FF);
    QImage image = shapestest::MakeImage96Dpi(110, 70, kBackground);
    shapestest::DrawOn(&image, *ellipse);
    shapestest::ExpectPixels(image,
        {
            { "centre", { 50, 30 }, kRed },
            { "near the left end", { 5, 30 }, kRed },
            { "near the top", { 50, 4 }, kRed },
            { "top left corner of the rectangle", { 8, 5 }, kBackground },
            { "bottom right corner of the rectangle", { 93, 56 }, kBackground },
            { "right of the rectangle", { 104, 30 }, kBackground },
        });
}

} // namespace
