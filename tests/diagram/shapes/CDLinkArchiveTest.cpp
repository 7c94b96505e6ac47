#include "diagram/shapes/CDLinkComponent.h"

#include "diagram/shapes/CDArrowLinkShape.h"
#include "diagram/shapes/CDBezierLinkShape.h"
#include "diagram/shapes/CDCurveLinkShape.h"
#include "diagram/shapes/CDLineComponent.h"
#include "diagram/shapes/CDLineLinkShape.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDGroupComponent.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"
#include "tests/diagram/shapes/EndpointTestSupport.h"
#include "tests/diagram/shapes/LinkTestSupport.h"
#include "tests/diagram/shapes/ShapeTestSupport.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using componenttest::PortOf;
using componenttest::RemoveAllValues;
using componenttest::SymbolWithPorts;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using linktest::WorldVertices;
using Points = std::vector<QPoint>;

// A component record with no transform, values, children or attached object.
QByteArray EmptyRecord()
{
    return Ints({ 2, 0, 0, 0, 0, 0 }) + kNullTag + Ints({ 0, 0 }) + kNullTag;
}

// A circle port record: its radius 3, the port's attach choice, one vertex at (0, 0).
QByteArray CirclePortRecord(int attach)
{
    return Ints({ 1, 3, 1, attach, 1, 1, 0, 0, 0 }) + EmptyRecord();
}

// Takes the values off the link and its ports, so that its record holds only its parts.
void RemoveAllValuesOf(CDLinkComponent& link)
{
    RemoveAllValues(link);
    for (const int end : { 0, 1 })
        RemoveAllValues(*link.GetEndPort(end));
    RemoveAllValues(*link.GetCenterPort());
}

TEST(CDLinkArchiveTest, RecordIsVersionOneThenTheSymbol)
{
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
    RemoveAllValuesOf(*link);

    // The symbol: schema 2, no labels, the two end ports, the centre port (attached at
    // the perimeter), no connections. The circle port class is named once, then referred
    // to by its index 3 (after the link's class and the link).
    const QByteArray circleAgain = QByteArray::fromHex("0380");
    const QByteArray expected = ClassTag("CDLinkComponent", 1) + Ints({ 1 }) + Ints({ 2, 0, 2 })
        + ClassTag("CDCirclePort", 1) + CirclePortRecord(0) + circleAgain + CirclePortRecord(0) + circleAgain
        + CirclePortRecord(1) + Ints({ 0 }) + EmptyRecord();
    EXPECT_EQ(Store(*link).toHex(), expected.toHex());

    const SmartPtr<CDComponent> read = LoadComponent(expected);
    auto* readLink = dynamic_cast<CDLinkComponent*>(read.Get());
    ASSERT_NE(readLink, nullptr);
    ASSERT_EQ(readLink->GetOwnPorts().GetSize(), 2);
    EXPECT_EQ(readLink->GetLinkShape(), nullptr);
    RemoveAllValuesOf(*readLink);
    EXPECT_EQ(Store(*read).toHex(), expected.toHex());
    const auto load = componenttest::ReadAndUse;
    EXPECT_GT(diagramtest::FuzzRecord(expected, load, componenttest::kUseRounds), 0);

    // Every end operation needs both end ports.
    const QByteArray onePort = ClassTag("CDLinkComponent", 1) + Ints({ 1 }) + Ints({ 2, 0, 1 })
        + ClassTag("CDCirclePort", 1) + CirclePortRecord(0) + circleAgain + CirclePortRecord(1) + Ints({ 0 })
        + EmptyRecord();
    EXPECT_THROW(LoadComponent(onePort), platform::ArchiveException);
}

// Two symbols and a link between them in one parent, as a drawing holds them.
struct LinkedDrawing
{
    SmartPtr<CDComponent> parent { new CDComponent() };
    CDSymbolComponent* first = SymbolWithPorts({ { 10, 50 } });
    CDSymbolComponent* second = SymbolWithPorts({ { 190, 50 } });
    CDLinkComponent* link = nullptr;

    explicit LinkedDrawing(IODLinkShape* shape = nullptr)
    {
        parent->AppendChild(first);
        parent->AppendChild(second);
        link = linktest::LinkBetween(*parent, PortOf(*first, 0), PortOf(*second, 0), shape);
    }
};

// The link of a drawing read back from its record.
CDLinkComponent* ReadLink(const CDComponent& drawing, SmartPtr<CDComponent>* read)
{
    *read = LoadComponent(Store(drawing));
    return *read ? dynamic_cast<CDLinkComponent*>((*read)->GetChild(2)) : nullptr;
}

TEST(CDLinkArchiveTest, ARoundTripKeepsTheShapeAndBothEnds)
{
    const LinkedDrawing drawing;
    SmartPtr<CDComponent> read;
    CDLinkComponent* link = ReadLink(*drawing.parent, &read);
    ASSERT_NE(link, nullptr);
    auto* shape = dynamic_cast<CDLineLinkShape*>(link->GetChild(0));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(link->GetLinkShape(), static_cast<IODLinkShape*>(shape));
    EXPECT_EQ(WorldVertices(*shape), (Points { { 10, 50 }, { 190, 50 } }));
    EXPECT_EQ(link->GetSourceSymbol(), read->GetChild(0));
    EXPECT_EQ(link->GetTargetSymbol(), read->GetChild(1));
    EXPECT_EQ(linktest::PortFreeFlag(*link->GetEndPort(0)), 0);

    // Read back, the link still follows what it joins.
    linktest::MoveSymbol(*dynamic_cast<CDSymbolComponent*>(read->GetChild(1)), 0, 30);
    EXPECT_EQ(WorldVertices(*shape), (Points { { 10, 50 }, { 190, 80 } }));
}

TEST(CDLinkArchiveTest, AnOlderRecordWithAPlainLineReadsAsALineLinkShape)
{
    const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
    const SmartPtr<CDLineComponent> line(new CDLineComponent());
    line->SetPoints({ { 0, 0 }, { 40, 10 }, { 80, 0 } });
    line->SetTargetEndpoint(3);
    link->InsertChild(line.Get(), 0);
    ASSERT_EQ(link->GetLinkShape(), nullptr);

    const SmartPtr<CDComponent> read = LoadComponent(Store(*link));
    auto* readLink = dynamic_cast<CDLinkComponent*>(read.Get());
    ASSERT_NE(readLink, nullptr);
    ASSERT_EQ(readLink->GetChildCount(), 1);
    auto* shape = dynamic_cast<CDLineLinkShape*>(readLink->GetChild(0));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(readLink->GetLinkShape(), static_cast<IODLinkShape*>(shape));
    EXPECT_EQ(WorldVertices(*shape), (Points { { 0, 0 }, { 40, 10 }, { 80, 0 } }));
    int style = 0;
    EXPECT_TRUE(shape->GetIntValue(PROP_TARGET_ENDPOINT, &style));
    EXPECT_EQ(style, 3);
    EXPECT_EQ(shape->GetParent(), readLink);
}

TEST(CDLinkArchiveTest, AnArrowLinkReadBackDrawsAsABlockArrow)
{
    const SmartPtr<CDArrowLinkShape> arrow = linktest::MakeShape<CDArrowLinkShape>({ { 0, 0 }, { 100, 0 } });
    shapestest::SetFillColor(*arrow, 0x0000FF);
    const LinkedDrawing drawing(arrow.Get());
    SmartPtr<CDComponent> read;
    CDLinkComponent* link = ReadLink(*drawing.parent, &read);
    ASSERT_NE(link, nullptr);
    ASSERT_NE(dynamic_cast<CDArrowLinkShape*>(link->GetChild(0)), nullptr);
    EXPECT_EQ(link->GetTypeId(), 1);

    const QColor background(Qt::white);
    const QColor red(Qt::red);
    QImage image = shapestest::MakeImage96Dpi(200, 100, background);
    shapestest::DrawOn(&image, *link);
    // From port (10, 50) to port (190, 50): the shaft spans y 30 to 70 up to x 150 and the
    // head's barbs are at (150, 10) and (150, 90).
    shapestest::ExpectPixels(image,
        {
            { "shaft", { 80, 50 }, red },
            { "above the shaft", { 80, 25 }, background },
            { "head", { 170, 50 }, red },
            { "head beside the shaft", { 155, 22 }, red },
            { "beyond the tip", { 195, 50 }, background },
            { "behind the tail", { 5, 50 }, background },
        });
    link->UpdateRegion();
    EXPECT_EQ(link->GetRegion().HitTest(80, 50, 0), 1);
    EXPECT_EQ(link->GetRegion().HitTest(80, 25, 0), 0);
}

// Records of curved connectors, mutated, read and then used.
TEST(CDLinkArchiveTest, CurvedConnectorRecordsStandUseAfterReading)
{
    const Points line = { { 10, 40 }, { 60, 10 }, { 120, 40 } };
    const Points curve = { { 10, 40 }, { 30, 0 }, { 90, 80 }, { 120, 40 } };
    const std::pair<const char*, SmartPtr<IODLinkShape>> shapes[] = {
        { "Bezier", linktest::MakeShape<CDBezierLinkShape>(curve).Get() },
        { "curve", linktest::MakeShape<CDCurveLinkShape>(line).Get() },
    };
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        const SmartPtr<CDLinkComponent> link(new CDLinkComponent());
        link->SetLinkShape(shape.Get());
        link->CreateWithPoints(nullptr, nullptr, nullptr);
        RemoveAllValuesOf(*link);
        const QByteArray record = Store(*link);
        EXPECT_GT(diagramtest::FuzzRecord(record, componenttest::ReadAndUse, componenttest::kUseRounds), 0);
    }
}

// A group whose members a connector joins, mutated, read and then used.
TEST(CDLinkArchiveTest, AGroupJoinedByAConnectorStandsUseAfterReading)
{
    const SmartPtr<CDGroupComponent> group(new CDGroupComponent());
    auto* source = SymbolWithPorts({ { 10, 10 } });
    auto* target = SymbolWithPorts({ { 90, 40 } });
    group->AppendChild(source);
    group->AppendChild(target);
    auto* link = new CDLinkComponent();
    group->AppendChild(link);
    link->CreateBetweenPorts(PortOf(*source, 0), PortOf(*target, 0));
    ASSERT_EQ(link->GetTargetSymbol(), target);
    const QByteArray record = Store(*group);
    ASSERT_NO_THROW(componenttest::ReadAndUse(record));
    EXPECT_GE(diagramtest::FuzzRecord(record, componenttest::ReadAndUse, componenttest::kUseRounds), record.size());
    link->DisconnectSource();
    link->DisconnectTarget();
}

} // namespace
