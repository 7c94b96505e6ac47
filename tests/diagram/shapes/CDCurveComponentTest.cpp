#include "diagram/shapes/CDCurveComponent.h"
#include "diagram/shapes/CDClosedCurveComponent.h"
#include "diagram/shapes/CDClosedCurveDesigns.h"

#include "diagram/components/BezierFlattening.h"
#include "diagram/components/CDRgn.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/EndpointTestSupport.h"
#include "tests/diagram/shapes/RecordingPaintDevice.h"
#include "tests/diagram/shapes/ShapeTestSupport.h"

#include "platform/Archive.h"

#include <QPicture>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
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
using shapestest::PaintOp;
using shapestest::PointRecord;

const QColor kBackground(Qt::white);
const QColor kRed(Qt::red);
constexpr quint32 kRedRef = 0x0000FF;

// Ten points: three whole pieces.
const Points kTenPoints = { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 }, { 20, 0 }, { 20, 10 }, { 30, 10 }, { 30, 0 },
    { 40, 0 }, { 40, 10 } };

Points FirstPoints(size_t count)
{
    return Points(kTenPoints.begin(), kTenPoints.begin() + std::ptrdiff_t(count));
}

SmartPtr<CDCurveComponent> MakeCurve(const Points& points)
{
    SmartPtr<CDCurveComponent> curve(new CDCurveComponent());
    curve->SetPoints(points);
    return curve;
}

SmartPtr<CDClosedCurveComponent> MakeClosedCurve(const Points& points)
{
    SmartPtr<CDClosedCurveComponent> curve(new CDClosedCurveComponent());
    curve->SetPoints(&points);
    return curve;
}

// The operations of the normal pass that fill or stroke a path.
std::vector<PaintOp> PathOps(CDComponent& component)
{
    shapestest::RecordingPaintDevice device;
    shapestest::DrawOn(&device, component);
    std::vector<PaintOp> paths;
    for (const PaintOp& op : device.Ops()) {
        if (op.kind == PaintOp::Kind::Path)
            paths.push_back(op);
    }
    return paths;
}

TEST(CDCurveComponentTest, SettingPointsKeepsWholePieces)
{
    struct Case
    {
        const char* name;
        size_t given;
        size_t kept;
    };
    const Case cases[] = {
        { "one piece and one more point", 5, 4 },
        { "three pieces", 10, 10 },
        { "two pieces", 7, 7 },
        { "two pieces and one more point", 8, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDCurveComponent> open = MakeCurve(FirstPoints(c.given));
        EXPECT_EQ(LocalVertices(*open), FirstPoints(c.kept));
        const SmartPtr<CDClosedCurveComponent> closed(new CDClosedCurveComponent());
        const Points given = FirstPoints(c.given);
        EXPECT_NE(closed->SetPoints(&given), 0);
        EXPECT_EQ(LocalVertices(*closed), FirstPoints(c.kept));
    }
    const SmartPtr<CDCurveComponent> open = MakeCurve(FirstPoints(4));
    EXPECT_EQ(open->GetTypeName(), "Curve");
    EXPECT_EQ(open->GetTypeId(), 11);
    const SmartPtr<CDClosedCurveComponent> closed = MakeClosedCurve(FirstPoints(7));
    EXPECT_EQ(closed->GetTypeName(), "2DShape");
    EXPECT_EQ(closed->GetTypeId(), 1);
    EXPECT_EQ(closed->GetShapeRect(), (Rect { 0, 0, 30, 10 }));
    for (const size_t fewer : { size_t(0), size_t(1), size_t(3) }) {
        SCOPED_TRACE(fewer);
        open->SetPoints(FirstPoints(fewer), 12502);
        EXPECT_EQ(LocalVertices(*open), FirstPoints(4));
        EXPECT_EQ(open->GetTypeName(), "Curve");
        const Points given = FirstPoints(fewer);
        EXPECT_EQ(closed->SetPoints(&given), 0);
        EXPECT_EQ(LocalVertices(*closed), FirstPoints(7));
    }
}

TEST(CDCurveComponentTest, CurvesNeverInsertOrDeleteVertices)
{
    const SmartPtr<CDCurveComponent> curve = MakeCurve(kTenPoints);
    const CDPointComponent& shape = *curve;
    EXPECT_FALSE(shape.CanInsertVertex());
    EXPECT_FALSE(shape.CanDeleteVertex());
    const SmartPtr<CDClosedCurveComponent> closed = MakeClosedCurve(kTenPoints);
    EXPECT_FALSE(closed->CanInsertVertex());
    EXPECT_FALSE(closed->CanDeleteVertex());
}

TEST(CDCurveComponentTest, NewCurveHasPlainEndsAndTheirDescriptors)
{
    const SmartPtr<CDCurveComponent> curve(new CDCurveComponent());
    for (const int id : { PROP_SOURCE_ENDPOINT, PROP_TARGET_ENDPOINT }) {
        int style = -1;
        EXPECT_TRUE(curve->GetIntValue(id, &style)) << id;
        EXPECT_EQ(style, 0) << id;
    }
    for (const int id : { PROP_LINE, PROP_SHADOW, PROP_SOURCE_ENDPOINT, PROP_TARGET_ENDPOINT, PROP_ORTHOGONAL })
        EXPECT_NE(curve->GetDescriptor(id), nullptr) << id;
    CDPropertySetContainer style;
    style.AddValue(std::make_unique<CDEndpointProperty>(PROP_TARGET_ENDPOINT, 6), true);
    curve->SetDefaultProperties(style);
    int target = -1;
    curve->GetIntValue(PROP_TARGET_ENDPOINT, &target);
    EXPECT_EQ(target, 0);
}

// One piece from (0, 0) over (0, 100) and (100, 100) to (100, 0): its lowest point is
// (50, 75), while the control polygon runs down the left side to y = 100.
TEST(CDCurveComponentTest, ControlPolygonIsHitOnlyWhileVerticesMayBeEdited)
{
    const SmartPtr<CDCurveComponent> curve = MakeCurve({ { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 0 } });
    shapestest::SetReadOnly(*curve, false);
    EXPECT_EQ(curve->GetRegion().HitTest(0, 90, 2), 1);
    EXPECT_EQ(curve->GetRegion().HitTest(50, 75, 2), 1);
    shapestest::SetReadOnly(*curve, true);
    EXPECT_EQ(curve->GetRegion().HitTest(0, 90, 2), 0);
    EXPECT_EQ(curve->GetRegion().HitTest(50, 75, 2), 1);

    // The copy is the curve alone, open as drawn: nothing along the closing chord.
    CDRgn copy;
    shapestest::SetReadOnly(*curve, false);
    curve->GetRegionCopy(&copy);
    EXPECT_EQ(copy.HitTest(0, 90, 2), 0);
    EXPECT_EQ(copy.HitTest(50, 75, 2), 1);
    EXPECT_EQ(copy.HitTest(50, 0, 2), 0);
}

TEST(CDCurveComponentTest, OnlyWholePiecesAreDrawnAndHit)
{
    // Vertices set past the last whole piece, as a record or the vertex facet may leave them.
    const SmartPtr<CDCurveComponent> curve = MakeCurve(FirstPoints(4));
    curve->SetVertices(FirstPoints(6));
    shapestest::SetReadOnly(*curve, false);
    const std::vector<PaintOp> paths = PathOps(*curve);
    ASSERT_EQ(paths.size(), 1U);
    EXPECT_EQ(shapestest::PathEnds(paths.front().path), (std::vector<QPointF> { { 0, 0 }, { 10, 0 } }));
    EXPECT_EQ(curve->GetRegion().HitTest(20, 5, 2), 0);

    curve->SetVertices(FirstPoints(3));
    curve->UpdateRegion();
    EXPECT_TRUE(PathOps(*curve).empty());
    EXPECT_EQ(curve->GetRegion().GetPolygons().size(), 0U);
    CDRgn copy;
    EXPECT_EQ(curve->GetRegionCopy(&copy)->GetPolygons().size(), 0U);
}

TEST(CDCurveComponentTest, DecorationsFollowTheTangentsAtTheEnds)
{
    // The target end arrives going down at (100, 100), though the chord runs to the right.
    const SmartPtr<CDCurveComponent> curve = MakeCurve({ { 0, 0 }, { 50, 0 }, { 100, 50 }, { 100, 100 } });
    curve->SetTargetEndpoint(3);
    shapestest::RecordingPaintDevice device;
    shapestest::DrawOn(&device, *curve);
    const std::vector<PaintOp>& ops = device.Ops();
    ASSERT_GE(ops.size(), 2U);
    EXPECT_EQ(ops.front().kind, PaintOp::Kind::Path);
    EXPECT_FALSE(ops.front().brushColor.has_value());
    const PaintOp& head = ops.back();
    ASSERT_EQ(head.kind, PaintOp::Kind::Polygon);
    // Ten long and eight wide at width 1, upright above the tip.
    for (const QPointF& point : head.points) {
        EXPECT_NEAR(point.x(), 100.0, 4.01);
        EXPECT_LE(point.y(), 100.01);
    }
    EXPECT_TRUE(std::any_of(head.points.begin(), head.points.end(), [](const QPointF& p) { return p.y() < 95; }));
}

TEST(CDCurveComponentTest, TrackingOutlinesTheFlattenedCurve)
{
    const SmartPtr<CDCurveComponent> curve = MakeCurve({ { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 0 } });
    curve->SetTrackingFlag(true);
    shapestest::RecordingPaintDevice device;
    shapestest::DrawOn(&device, *curve);
    ASSERT_GT(device.Ops().size(), 3U);
    for (const PaintOp& op : device.Ops())
        EXPECT_EQ(op.kind, PaintOp::Kind::Line);
    EXPECT_EQ(device.Ops().front().points.front(), QPointF(0, 0));
    EXPECT_EQ(device.Ops().back().points.back(), QPointF(100, 0));
}

// The distance from `p` to the cubic through the four points, sampled finely.
double DistanceToPiece(QPointF p, const Points& piece)
{
    double nearest = 1e300;
    for (int i = 0; i <= 4000; ++i) {
        const double t = i / 4000.0;
        const double u = 1 - t;
        const double a = u * u * u;
        const double b = 3 * u * u * t;
        const double c = 3 * u * t * t;
        const double d = t * t * t;
        const double x = a * piece[0].x() + b * piece[1].x() + c * piece[2].x() + d * piece[3].x();
        const double y = a * piece[0].y() + b * piece[1].y() + c * piece[2].y() + d * piece[3].y();
        nearest = std::min(nearest, std::hypot(p.x() - x, p.y() - y));
    }
    return nearest;
}

// Far from the origin single precision cannot tell neighbouring units apart.
TEST(CDCurveComponentTest, FlatteningFarFromTheOriginStaysWithinAUnitOfTheCurve)
{
    const Points arch = { { 20000000, -20000000 }, { 20000000, -19999000 }, { 20001000, -19999000 },
        { 20001000, -20000000 } };
    const std::vector<QPoint> flat = FlattenBezier(arch.data(), 4);
    ASSERT_GE(flat.size(), 8U);
    EXPECT_EQ(flat.front(), arch.front());
    EXPECT_EQ(flat.back(), arch.back());
    for (const QPoint p : flat)
        EXPECT_LE(DistanceToPiece(p, arch), 1.5) << p.x() << "," << p.y();
}

// A piece with points at the edges of the int range can never meet the one-unit test;
// such a record (a paste or drop carries it) must still flatten, hit-test and draw in
// bounded time and memory.
TEST(CDCurveComponentTest, CurvesAtTheIntLimitsFlattenIntoBoundedRegions)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const Points extreme = { { 10, kMax }, { 30, 0 }, { -1442840516, 80 }, { 90, 40 } };
    const Points corners = { { kMin, kMin }, { kMax, kMin }, { kMin, kMax }, { kMax, kMax } };
    const std::vector<QPoint> flat = FlattenBezier(extreme.data(), 4);
    EXPECT_LE(flat.size(), 1025U);
    EXPECT_EQ(flat.front(), extreme.front());
    EXPECT_EQ(flat.back(), extreme.back());

    struct Case
    {
        const char* name;
        Points points;
    };
    Points manyPieces = extreme;
    for (int i = 0; i < 3; ++i)
        manyPieces.insert(manyPieces.end(), corners.begin() + 1, corners.end());
    const Case cases[] = { { "one piece", extreme }, { "four pieces at the corners", manyPieces } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDCurveComponent> curve = MakeCurve(c.points);
        shapestest::SetReadOnly(*curve, false);
        // The flattened pieces, the control polygon and nothing more.
        EXPECT_LE(curve->GetRegion().GetPolygons().size(), 4U * 1024U + c.points.size());
        const Rect bounds = curve->GetRegion().GetBounds();
        EXPECT_TRUE(bounds.left <= 10 && bounds.right >= 90 && bounds.top <= 0 && bounds.bottom >= 80);
        CDRgn copy;
        EXPECT_LE(curve->GetRegionCopy(&copy)->GetPolygons().size(), 4U * 1024U);
        EXPECT_EQ(PathOps(*curve).size(), 1U);
        curve->SetTrackingFlag(true);
        shapestest::RecordingPaintDevice device;
        shapestest::DrawOn(&device, *curve);
        EXPECT_GT(device.Ops().size(), 0U);
        EXPECT_LE(device.Ops().size(), 4U * 1024U);
    }
}

TEST(CDCurveComponentTest, CurveRecordIsSchemaTwoThenTheOneDimensionalShape)
{
    const SmartPtr<CDCurveComponent> curve = MakeCurve(FirstPoints(4));
    componenttest::RemoveAllValues(*curve);
    const QByteArray head = ClassTag("CDCurveComponent", 2) + Ints({ 2, 2 }) + PointRecord(FirstPoints(4));
    EXPECT_TRUE(Store(*curve).startsWith(head));

    const QByteArray record = head + ComponentRecord();
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    ASSERT_NE(dynamic_cast<CDCurveComponent*>(read.Get()), nullptr);
    componenttest::RemoveAllValues(*read);
    EXPECT_EQ(Store(*read).toHex(), record.toHex());

    // Schemas 0 and 1 hold the point record directly.
    const SmartPtr<CDComponent> old = componenttest::LoadComponent(
        ClassTag("CDCurveComponent", 2) + Ints({ 1 }) + PointRecord(FirstPoints(4)) + ComponentRecord());
    EXPECT_EQ(LocalVertices(dynamic_cast<CDCurveComponent&>(*old)), FirstPoints(4));
    const auto load = componenttest::ReadAndUse;
    EXPECT_GT(diagramtest::FuzzRecord(record, load, componenttest::kUseRounds), 0);
}

TEST(CDCurveComponentTest, ClosedCurveRecordsOfBothVersions)
{
    const SmartPtr<CDClosedCurveComponent> curve = MakeClosedCurve(FirstPoints(4));
    componenttest::RemoveAllValues(*curve);
    const QByteArray head
        = ClassTag("CDClosedCurveComponent", 2) + Ints({ 2, 2, 0, 0, 10, 10 }) + PointRecord(FirstPoints(4));
    EXPECT_TRUE(Store(*curve).startsWith(head));
    const QByteArray record = head + ComponentRecord();
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(record);
    ASSERT_NE(dynamic_cast<CDClosedCurveComponent*>(read.Get()), nullptr);
    componenttest::RemoveAllValues(*read);
    EXPECT_EQ(Store(*read).toHex(), record.toHex());

    // Version 1: one integer that means nothing, then the point record.
    const SmartPtr<CDComponent> old = componenttest::LoadComponent(
        ClassTag("CDClosedCurveComponent", 2) + Ints({ 1, 12345 }) + PointRecord(FirstPoints(7)) + ComponentRecord());
    auto* oldCurve = dynamic_cast<CDClosedCurveComponent*>(old.Get());
    ASSERT_NE(oldCurve, nullptr);
    EXPECT_EQ(LocalVertices(*oldCurve), FirstPoints(7));

    // Clouds and hearts travel as closed curves under their own class tags.
    SmartPtr<CDCloudComponent> cloud(new CDCloudComponent());
    cloud->Create({ 0, 0, 1, 1 });
    const SmartPtr<CDComponent> readCloud = componenttest::LoadComponent(Store(*cloud));
    ASSERT_NE(dynamic_cast<CDCloudComponent*>(readCloud.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<CDCloudComponent&>(*readCloud).GetVertexCount(), 34);
    const auto load = [](const QByteArray& input) { (void)componenttest::LoadComponent(input); };
    EXPECT_GT(diagramtest::FuzzRecord(record, load, componenttest::kUseRounds), 0);
}

TEST(CDCurveComponentTest, DesignsIgnoreTheRectangleAndCloseOnlyTheCloud)
{
    struct Case
    {
        const char* name;
        SmartPtr<CDClosedCurveComponent> curve;
        int points;
        Rect bounds;
        std::vector<QPointF> lastTwoEnds;
    };
    const Case cases[] = {
        { "cloud", SmartPtr<CDClosedCurveComponent>(new CDCloudComponent()), 34, { 0, 0, 711, 747 },
            { { 79, 251 }, { 82, 252 } } },
        { "heart", SmartPtr<CDClosedCurveComponent>(new CDHeartComponent()), 7, { 0, 359, 976, 988 },
            { { 488, 988 }, { 488, 634 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.curve->Create({ 100, 100, 200, 300 }), 0);
        EXPECT_EQ(c.curve->GetVertexCount(), c.points);
        EXPECT_EQ(c.curve->GetShapeRect(), c.bounds);
        EXPECT_EQ(c.curve->GetTypeName(), "2DShape");
        EXPECT_FALSE(c.curve->HasVertexHandles());
        const std::vector<PaintOp> paths = PathOps(*c.curve);
        ASSERT_EQ(paths.size(), 2U);
        const std::vector<QPointF> ends = shapestest::PathEnds(paths.front().path);
        // Every piece's end, and for the cloud the closing line's.
        const size_t pieces = size_t(c.points - 1) / 3;
        EXPECT_EQ(ends.size(), 1 + pieces + (c.curve->runtimeClass() == &CDCloudComponent::s_runtimeClass ? 1 : 0));
        ASSERT_GE(ends.size(), 2U);
        EXPECT_EQ(std::vector<QPointF>(ends.end() - 2, ends.end()), c.lastTwoEnds);
        EXPECT_EQ(paths.front().fillRule, Qt::WindingFill);
        const SmartPtr<CDComponent> clone(c.curve->Clone());
        EXPECT_EQ(clone->runtimeClass(), c.curve->runtimeClass());
    }
}

TEST(CDCurveComponentTest, LockedLayerHidesTheClosedCurvesHandlesButNotThePolygons)
{
    const SmartPtr<CDClosedCurveComponent> curve = MakeClosedCurve(FirstPoints(7));
    EXPECT_TRUE(curve->HasVertexHandles());
    // The closed polygon and one segment per pair of points.
    EXPECT_EQ(curve->GetRegion().GetPolygons().size(), 7U);
    shapestest::SetLayerLocked(*curve, true);
    curve->UpdateRegion();
    EXPECT_FALSE(curve->HasVertexHandles());
    ASSERT_EQ(curve->GetRegion().GetPolygons().size(), 1U);
    EXPECT_EQ(curve->GetRegion().GetPolygons().front().GetPoints(), FirstPoints(7));
    shapestest::SetLayerLocked(*curve, false);
    shapestest::SetReadOnly(*curve, true);
    EXPECT_EQ(curve->GetRegion().GetPolygons().size(), 1U);

    // The copy closes the control polygon back to point 0.
    shapestest::SetReadOnly(*curve, false);
    CDRgn copy;
    curve->GetRegionCopy(&copy);
    EXPECT_EQ(copy.GetPolygons().size(), 8U);
    // Just outside the polygon, beside the segment from the last point back to the first.
    EXPECT_EQ(copy.HitTest(24, 7, 2), 1);
    EXPECT_EQ(curve->GetRegion().HitTest(24, 7, 2), 0);
}

// One piece from (10, 10) bulging down to y = 70 and back up to (90, 10); the control
// polygon reaches down to y = 90.
const Points kBulge = { { 10, 10 }, { 10, 90 }, { 90, 90 }, { 90, 10 } };

TEST(CDCurveComponentTest, ClosedCurveClipsToTheCurveButARecordingToItsPolygon)
{
    const SmartPtr<CDClosedCurveComponent> curve = MakeClosedCurve(kBulge);
    const QPoint inside(50, 30);
    const QPoint betweenCurveAndPolygon(14, 80);
    QImage image = shapestest::MakeImage96Dpi(100, 100, kBackground);
    {
        platform::gdi::GdiDc dc(&image);
        CGraphicsContext context(&dc);
        EXPECT_EQ(curve->SelectClipRegion(&context), curve->GetRegion().GetBounds());
        context.FillSolidRect(0, 0, 100, 100, kRedRef);
    }
    EXPECT_EQ(image.pixelColor(inside), kRed);
    EXPECT_EQ(image.pixelColor(betweenCurveAndPolygon), kBackground);
    EXPECT_EQ(image.pixelColor(5, 5), kBackground);

    CMetafileGraphicsContext recording;
    curve->SelectClipRegion(&recording);
    recording.FillSolidRect(0, 0, 100, 100, kRedRef);
    const QPicture picture = recording.TakePicture();
    QImage replayed = shapestest::MakeImage96Dpi(100, 100, kBackground);
    {
        QPainter painter(&replayed);
        painter.drawPicture(0, 0, picture);
    }
    EXPECT_EQ(replayed.pixelColor(inside), kRed);
    EXPECT_EQ(replayed.pixelColor(betweenCurveAndPolygon), kRed);
    EXPECT_EQ(replayed.pixelColor(5, 5), kBackground);
}

TEST(CDCurveComponentTest, CloudInPixels)
{
    SmartPtr<CDCloudComponent> cloud(new CDCloudComponent());
    cloud->Create({});
    shapestest::SetFillColor(*cloud, kRedRef);
    QImage image = shapestest::MakeImage96Dpi(720, 760, kBackground);
    shapestest::DrawOn(&image, *cloud);
    shapestest::ExpectPixels(image,
        {
            { "middle", { 350, 370 }, kRed },
            { "inside the top left lobe", { 120, 120 }, kRed },
            { "inside the lower left lobe", { 40, 540 }, kRed },
            { "corner", { 5, 5 }, kBackground },
            { "between two top lobes", { 370, 20 }, kBackground },
            { "below the bottom", { 350, 755 }, kBackground },
        });
}

} // namespace
