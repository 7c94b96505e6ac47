#include "diagram/shapes/CDLineComponent.h"

#include "diagram/shapes/CDEndpoint.h"

#include "diagram/components/CDRgn.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDPropertySetContainer.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/EndpointTestSupport.h"
#include "tests/diagram/shapes/RecordingPaintDevice.h"
#include "tests/diagram/shapes/ShapeTestSupport.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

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
using shapestest::DrawOn;

const QColor kBackground(Qt::white);
const QColor kPen(Qt::black);

template <class Line> SmartPtr<CDLineComponent> MakeLine(const Points& points)
{
    SmartPtr<CDLineComponent> line(new Line());
    line->SetDefaultProperties(CDPropertySetContainer());
    line->SetPoints(points);
    return line;
}

std::pair<int, int> EndStyles(const CDComponent& line)
{
    int source = -1;
    int target = -1;
    line.GetIntValue(PROP_SOURCE_ENDPOINT, &source);
    line.GetIntValue(PROP_TARGET_ENDPOINT, &target);
    return { source, target };
}

void SetLogicalLineWidth(CDComponent& line, int width)
{
    const auto* value = dynamic_cast<const CDLineProperties*>(line.FindProperty(PROP_LINE, false));
    ASSERT_NE(value, nullptr);
    std::unique_ptr<CDProperty> wider(value->Clone());
    static_cast<CDLineProperties&>(*wider).SetLogicalWidth(width);
    line.SetProperty(*wider);
    line.UpdateRegion();
}

TEST(CDLineComponentTest, NewLineHasPlainEndsAndTheEndDescriptors)
{
    const SmartPtr<CDLineComponent> line(new CDLineComponent());
    EXPECT_EQ(EndStyles(*line), std::make_pair(0, 0));
    EXPECT_EQ(line->GetTypeId(), 9);
    IProperty* source = line->GetDescriptor(PROP_SOURCE_ENDPOINT);
    IProperty* target = line->GetDescriptor(PROP_TARGET_ENDPOINT);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(source->GetName(), "Source Endpoint");
    EXPECT_EQ(target->GetName(), "Target Endpoint");
    ASSERT_NE(source->GetEnumeration().Get(), nullptr);
    EXPECT_EQ(source->GetEnumeration().Get(), target->GetEnumeration().Get());
    EXPECT_NE(line->GetDescriptor(PROP_ORTHOGONAL), nullptr);

    line->SetPoints({ { 0, 0 }, { 100, 0 } });
    EXPECT_EQ(line->GetTypeName(), "Line");
    EXPECT_EQ(line->GetSourceEndpoint(), nullptr);
    EXPECT_EQ(line->GetTargetEndpoint(), nullptr);
    line->SetPoints({ { 0, 0 }, { 100, 0 } }, 12502);
    EXPECT_EQ(line->GetTypeName(), "1DShape");
}

TEST(CDLineComponentTest, DefaultPropertiesSetEachVariantsEnds)
{
    CDPropertySetContainer style;
    style.AddValue(std::make_unique<CDEndpointProperty>(PROP_SOURCE_ENDPOINT, 5), true);
    style.AddValue(std::make_unique<CDEndpointProperty>(PROP_TARGET_ENDPOINT, 6), true);
    struct Case
    {
        const char* name;
        SmartPtr<CDLineComponent> line;
        std::pair<int, int> styles;
    };
    const Case cases[] = {
        { "plain line", SmartPtr<CDLineComponent>(new CDLineComponent()), { 0, 0 } },
        { "arrow line", SmartPtr<CDLineComponent>(new CDLineArrowComponent()), { 0, 3 } },
        { "double arrow line", SmartPtr<CDLineComponent>(new CDLineDoubleArrowComponent()), { 3, 3 } },
    };
    for (const Case& c : cases) {
        c.line->SetDefaultProperties(style);
        EXPECT_EQ(EndStyles(*c.line), c.styles) << c.name;
        EXPECT_EQ(c.line->GetTypeId(), 9) << c.name;
    }
}

TEST(CDLineComponentTest, CloneOfAVariantIsALineWithTheSameEnds)
{
    const SmartPtr<CDLineComponent> arrow = MakeLine<CDLineArrowComponent>({ { 0, 0 }, { 50, 0 } });
    const SmartPtr<CDComponent> clone(arrow->Clone());
    ASSERT_NE(clone.Get(), nullptr);
    EXPECT_EQ(clone->runtimeClass(), &CDLineComponent::s_runtimeClass);
    EXPECT_EQ(clone->GetTypeId(), 9);
    EXPECT_EQ(EndStyles(*clone), std::make_pair(0, 3));
    auto* line = dynamic_cast<CDLineComponent*>(clone.Get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetVertex(1), QPoint(50, 0));
}

QByteArray PointAndComponentRecord()
{
    return Ints({ 1, 2, 0, 0, 100, 50, 0 }) + Ints({ 2, 0, 0, 0, 100, 50 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
}

TEST(CDLineComponentTest, RecordIsSchemaTwoThenTheOneDimensionalShape)
{
    struct Case
    {
        const char* name;
        SmartPtr<CDLineComponent> line;
        QByteArray tag;
    };
    const Case cases[] = {
        { "line", MakeLine<CDLineComponent>({ { 0, 0 }, { 100, 50 } }), ClassTag("CDLineComponent", 2) },
        { "arrow line", MakeLine<CDLineArrowComponent>({ { 0, 0 }, { 100, 50 } }),
            ClassTag("CDLineArrowComponent", 1) },
        { "double arrow line", MakeLine<CDLineDoubleArrowComponent>({ { 0, 0 }, { 100, 50 } }),
            ClassTag("CDLineDoubleArrowComponent", 1) },
    };
    for (const Case& c : cases) {
        componenttest::RemoveAllValues(*c.line);
        const QByteArray expected = c.tag + Ints({ 2, 2 }) + PointAndComponentRecord();
        EXPECT_EQ(Store(*c.line).toHex(), expected.toHex()) << c.name;
        const SmartPtr<CDComponent> read = componenttest::LoadComponent(expected);
        ASSERT_NE(read.Get(), nullptr) << c.name;
        EXPECT_EQ(read->runtimeClass(), c.line->runtimeClass()) << c.name;
        EXPECT_EQ(dynamic_cast<CDLineComponent*>(read.Get())->GetVertex(1), QPoint(100, 50)) << c.name;
    }
    const QByteArray expected = ClassTag("CDLineComponent", 2) + Ints({ 2, 2 }) + PointAndComponentRecord();
    const auto load = componenttest::ReadAndUse;
    EXPECT_GE(diagramtest::FuzzRecord(expected, load, componenttest::kUseRounds), expected.size());
}

TEST(CDLineComponentTest, VersionOneRecordHoldsThePointRecordDirectly)
{
    for (const qint32 version : { 0, 1 }) {
        const SmartPtr<CDComponent> read = componenttest::LoadComponent(
            ClassTag("CDLineComponent", 2) + Ints({ version }) + PointAndComponentRecord());
        auto* line = dynamic_cast<CDLineComponent*>(read.Get());
        ASSERT_NE(line, nullptr) << version;
        ASSERT_EQ(line->GetVertexCount(), 2) << version;
        EXPECT_EQ(line->GetVertex(1), QPoint(100, 50)) << version;
    }
}

TEST(CDLineComponentTest, EndStylesTravelInTheValues)
{
    const SmartPtr<CDLineComponent> line = MakeLine<CDLineDoubleArrowComponent>({ { 0, 0 }, { 100, 50 } });
    line->SetSourceEndpoint(7);
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(Store(*line));
    ASSERT_NE(read.Get(), nullptr);
    EXPECT_EQ(EndStyles(*read), std::make_pair(7, 3));
}

TEST(CDLineComponentTest, ArchivedUnknownStyleDrawsAndHitTestsPlain)
{
    const SmartPtr<CDLineComponent> line = MakeLine<CDLineComponent>({ { 10, 30 }, { 90, 30 } });
    line->SetIntValue(PROP_TARGET_ENDPOINT, 99);
    const SmartPtr<CDComponent> read = componenttest::LoadComponent(Store(*line));
    ASSERT_NE(read.Get(), nullptr);
    EXPECT_EQ(EndStyles(*read).second, 99);
    shapestest::RecordingPaintDevice device;
    EXPECT_NO_THROW(read->UpdateRegion());
    EXPECT_NO_THROW(DrawOn(&device, *read));
    ASSERT_EQ(device.Ops().size(), 1U);
    EXPECT_EQ(device.Ops().front().kind, shapestest::PaintOp::Kind::Polyline);
}

TEST(CDLineComponentTest, DrawsTheLineThenEachDecoration)
{
    const SmartPtr<CDLineComponent> line = MakeLine<CDLineDoubleArrowComponent>({ { 10, 30 }, { 90, 30 } });
    shapestest::RecordingPaintDevice device;
    DrawOn(&device, *line);
    const std::vector<shapestest::PaintOp>& ops = device.Ops();
    ASSERT_GE(ops.size(), 3U);
    EXPECT_EQ(ops.front().kind, shapestest::PaintOp::Kind::Polyline);
    EXPECT_EQ(ops.front().points, (std::vector<QPointF> { { 10, 30 }, { 90, 30 } }));
    EXPECT_EQ(ops.front().penColor, kPen);
    // A filled head fills in the pen's colour and then strokes: source first, then target.
    for (size_t i = 1; i < ops.size(); ++i)
        EXPECT_EQ(ops[i].kind, shapestest::PaintOp::Kind::Polygon) << i;
    EXPECT_EQ(ops[1].brushColor, kPen);
    EXPECT_LT(ops[1].points.front().x(), 50);
    EXPECT_GT(ops.back().points.front().x(), 50);

    line->SetTrackingFlag(true);
    device.Clear();
    DrawOn(&device, *line);
    for (const shapestest::PaintOp& op : device.Ops())
        EXPECT_NE(op.kind, shapestest::PaintOp::Kind::Polygon) << "tracking draws no decorations";
}

TEST(CDLineComponentTest, ArrowAtEachEndInPixels)
{
    const SmartPtr<CDLineComponent> line = MakeLine<CDLineDoubleArrowComponent>({ { 10, 30 }, { 90, 30 } });
    // Width 2: each head is 20 long and 16 wide.
    SetLogicalLineWidth(*line, 2);
    QImage image = shapestest::MakeImage96Dpi(100, 60, kBackground);
    DrawOn(&image, *line);
    struct Probe
    {
        QPoint pixel;
        QColor color;
    };
    const Probe probes[] = {
        { { 50, 30 }, kPen }, // on the line
        { { 50, 34 }, kBackground }, // beside the line between the heads
        { { 75, 34 }, kPen }, // inside the target head, 15 from its tip
        { { 75, 40 }, kBackground }, // outside it
        { { 25, 25 }, kPen }, // inside the source head
        { { 25, 19 }, kBackground },
        { { 5, 30 }, kBackground }, // beyond the source tip
        { { 95, 30 }, kBackground }, // beyond the target tip
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(image.pixelColor(probe.pixel), probe.color) << probe.pixel.x() << ", " << probe.pixel.y();
}

TEST(CDLineComponentTest, ZeroLengthLineDrawsWithoutFailing)
{
    const SmartPtr<CDLineComponent> line = MakeLine<CDLineDoubleArrowComponent>({ { 40, 40 }, { 40, 40 } });
    QImage image = shapestest::MakeImage96Dpi(80, 80, kBackground);
    EXPECT_NO_THROW(DrawOn(&image, *line));
    EXPECT_EQ(image.pixelColor(10, 10), kBackground);
    CDRgn copy;
    line->GetRegionCopy(&copy);
    EXPECT_EQ(copy.HitTest(10, 10, 3), 0);
}

} // namespace
