#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDGroupComponent.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRectComponent.h"

#include "tests/diagram/components/ComponentArchiveSupport.h"
#include "tests/diagram/components/RecordUseSupport.h"
#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/core/PropertyArchiveSupport.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Common;
using componenttest::LoadComponent;
using componenttest::PortOf;
using componenttest::RefCount;
using componenttest::RemoveAllValues;
using componenttest::SymbolWithPorts;
using diagramtest::ClassTag;
using diagramtest::Ints;
using diagramtest::kNullTag;
using diagramtest::Store;
using platform::ArchiveException;

QByteArray EmptyRecord()
{
    return componenttest::BareComponentRecord();
}

TEST(CDSymbolArchiveTest, RecordsFollowTheirLayout)
{
    const SmartPtr<CDSymbolComponent> symbol(new CDSymbolComponent());
    RemoveAllValues(*symbol);
    RemoveAllValues(*symbol->GetCenterPort());
    auto* port = new CDPortComponent();
    port->SetAttachAtPerimeter(2);
    RemoveAllValues(*port);
    symbol->AddPort(port);
    auto* label = new CDLabelComponent(4);
    RemoveAllValues(*label);
    symbol->AddLabel(label);

    // The label: its schema, the text component's (2), the closed shape's (schema 2, an
    // empty shape rectangle), the point component's (schema 1, four vertices at (0, 0), no
    // control points).
    const QByteArray labelRecord = ClassTag("CDLabelComponent", 1) + Ints({ 1, 2, 2, 0, 0, 0, 0, 1, 4 })
        + Ints({ 0, 0, 0, 0, 0, 0, 0, 0 }) + Ints({ 0 }) + EmptyRecord();
    const QByteArray portRecord = ClassTag("CDPortComponent", 1) + Ints({ 1, 2, 1, 1, 0, 0, 0 }) + EmptyRecord();
    const QByteArray centerRecord = ClassTag("CDCirclePort", 1) + Ints({ 1, 3, 1, 1, 1, 1, 0, 0, 0 }) + EmptyRecord();
    const QByteArray expected = ClassTag("CDSymbolComponent", 2) + Ints({ 2, 1 }) + labelRecord + Ints({ 1 })
        + portRecord + centerRecord + Ints({ 0 }) + EmptyRecord();
    EXPECT_EQ(Store(*symbol).toHex(), expected.toHex());
}

// Two symbols joined port to port under one parent, and a label on the first.
struct Drawing
{
    SmartPtr<CDComponent> parent { new CDComponent() };
    CDSymbolComponent* first = SymbolWithPorts({ { 10, 10 } });
    CDSymbolComponent* second = SymbolWithPorts({ { 30, 10 }, { 40, 10 } });

    Drawing()
    {
        parent->AppendChild(first);
        parent->AppendChild(second);
        first->AddLabel(new CDLabelComponent(1));
        first->Connect(PortOf(*first, 0), PortOf(*second, 1));
    }
};

TEST(CDSymbolArchiveTest, ARoundTripKeepsPortsLabelsAndConnectionsAsTheSameObjects)
{
    const Drawing drawing;
    const SmartPtr<CDComponent> read = LoadComponent(Store(*drawing.parent));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetChildCount(), 3);
    auto* first = dynamic_cast<CDSymbolComponent*>(read->GetChild(0));
    auto* label = dynamic_cast<CDLabelComponent*>(read->GetChild(1));
    auto* second = dynamic_cast<CDSymbolComponent*>(read->GetChild(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->GetLabels().GetSize(), 1);
    EXPECT_EQ(first->GetLabels()[0].Get(), label);
    EXPECT_EQ(label->GetOwner(), first);
    ASSERT_EQ(second->GetOwnPorts().GetSize(), 2);
    EXPECT_EQ(PortOf(*second, 1)->GetOwner(), second);
    EXPECT_EQ(first->GetCenterPort()->GetOwner(), first);
    EXPECT_EQ(first->GetCenterPort()->GetAttachAtPerimeter(), 1);

    ASSERT_EQ(first->GetOwnConnections().GetSize(), 1);
    ASSERT_EQ(second->GetOwnConnections().GetSize(), 1);
    CDConnection* connection = first->GetOwnConnections()[0].Get();
    EXPECT_EQ(second->GetOwnConnections()[0].Get(), connection);
    EXPECT_EQ(connection->GetSource(), PortOf(*first, 0));
    EXPECT_EQ(connection->GetTarget(), PortOf(*second, 1));
    EXPECT_EQ(RefCount(connection), 2);
    EXPECT_EQ(first->FindConnection(PortOf(*first, 0), PortOf(*second, 1)), connection);
}

TEST(CDSymbolArchiveTest, ConnectionRecordsNameTheirPortsAndAReservedZero)
{
    const SmartPtr<CDConnection> connection(new CDConnection());
    for (const bool source : { true, false }) {
        auto* port = new CDPortComponent();
        RemoveAllValues(*port);
        if (source)
            connection->SetSource(port);
        else
            connection->SetTarget(port);
    }
    QByteArray stored;
    {
        platform::Archive archive(&stored, platform::Archive::Mode::Store);
        archive.WriteObject(connection.Get());
    }
    // No schema: the two ports (the second names the port class by its index, 3), then 0.
    const QByteArray port = Ints({ 1, 0, 1, 1, 0, 0, 0 }) + EmptyRecord();
    const QByteArray expected = ClassTag("CDConnection", 0) + ClassTag("CDPortComponent", 1) + port
        + QByteArray::fromHex("0380") + port + Ints({ 0 });
    EXPECT_EQ(stored.toHex(), expected.toHex());

    platform::Archive archive(stored);
    const SmartPtr<CDConnection> read(
        static_cast<CDConnection*>(archive.ReadObject(&CDConnection::s_runtimeClass)));
    ASSERT_TRUE(read);
    ASSERT_NE(read->GetSource(), nullptr);
    ASSERT_NE(read->GetTarget(), nullptr);
    EXPECT_NE(read->GetSource(), read->GetTarget());
    EXPECT_EQ(RefCount(read->GetSource()), 1);
}

TEST(CDSymbolArchiveTest, LoadingASymbolRecordReplacesWhatItHad)
{
    const SmartPtr<CDSymbolComponent> source(SymbolWithPorts({ { 1, 2 } }));
    source->GetCenterPort()->SetLocation({ 3, 4 });
    // The record alone, as a reader calls it on a symbol that exists.
    QByteArray record;
    {
        platform::Archive archive(&record, platform::Archive::Mode::Store);
        source->Serialize(archive);
    }

    const SmartPtr<CDSymbolComponent> target(SymbolWithPorts({ { 5, 5 }, { 6, 6 } }));
    const SmartPtr<CDSymbolComponent> other(SymbolWithPorts({ { 5, 5 } }));
    const SmartPtr<CDPortComponent> oldPort(PortOf(*target, 0));
    const SmartPtr<CDLabelComponent> oldLabel(new CDLabelComponent(2));
    target->AddLabel(oldLabel.Get());
    ASSERT_NE(target->Connect(PortOf(*target, 0), PortOf(*other, 0)), nullptr);
    platform::Archive archive(record);
    target->Serialize(archive);
    ASSERT_EQ(target->GetOwnPorts().GetSize(), 1);
    EXPECT_EQ(PortOf(*target, 0)->GetLocation(), QPoint(1, 2));
    EXPECT_TRUE(target->GetLabels().IsEmpty());
    EXPECT_TRUE(target->GetOwnConnections().IsEmpty());
    EXPECT_TRUE(other->GetOwnConnections().IsEmpty());
    EXPECT_EQ(oldPort->GetOwner(), nullptr);
    EXPECT_EQ(oldLabel->GetOwner(), nullptr);
    EXPECT_EQ(target->GetCenterPort()->GetLocation(), QPoint(3, 4));
    EXPECT_EQ(target->GetCenterPort()->GetOwner(), target.Get());
}

TEST(CDSymbolArchiveTest, RecordsThatDoNotDescribeATreeRaiseTheArchiveError)
{
    struct Case
    {
        const char* name;
        std::function<SmartPtr<CDComponent>()> build;
    };
    const Case cases[] = {
        { "a port held by two symbols",
            [] {
                SmartPtr<CDComponent> parent(new CDComponent());
                auto* first = SymbolWithPorts({ { 0, 0 } });
                auto* second = new CDSymbolComponent();
                parent->AppendChild(first);
                parent->AppendChild(second);
                second->AddPort(PortOf(*first, 0));
                return parent;
            } },
        { "the centre port also in the port list",
            [] {
                SmartPtr<CDComponent> parent(new CDComponent());
                auto* symbol = new CDSymbolComponent();
                parent->AppendChild(symbol);
                symbol->AddPort(symbol->GetCenterPort());
                return parent;
            } },
        { "a label held by two symbols",
            [] {
                SmartPtr<CDComponent> parent(new CDComponent());
                auto* first = new CDSymbolComponent();
                auto* second = new CDSymbolComponent();
                parent->AppendChild(first);
                parent->AppendChild(second);
                auto* label = new CDLabelComponent(0);
                first->AddLabel(label);
                second->AddLabel(label);
                return parent;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SmartPtr<CDComponent> tree = c.build();
        const QByteArray record = Store(*tree);
        EXPECT_THROW(LoadComponent(record), ArchiveException);
    }
}

TEST(CDSymbolArchiveTest, ASymbolInsideItsOwnPortOrConnectionRaisesTheArchiveError)
{
    // A symbol whose port holds the symbol itself as a child.
    const SmartPtr<CDSymbolComponent> symbol(SymbolWithPorts({ { 0, 0 } }));
    CDPortComponent* port = PortOf(*symbol, 0);
    port->AppendChild(symbol.Get());
    const QByteArray record = Store(*symbol);
    port->RemoveAllChildren();
    EXPECT_THROW(LoadComponent(record), ArchiveException);

    // A port whose child symbol is joined to that very port.
    const SmartPtr<CDSymbolComponent> outer(SymbolWithPorts({ { 0, 0 } }));
    CDPortComponent* outerPort = PortOf(*outer, 0);
    auto* inner = SymbolWithPorts({ { 5, 5 } });
    outerPort->AppendChild(inner);
    ASSERT_NE(inner->Connect(PortOf(*inner, 0), outerPort), nullptr);
    const QByteArray joined = Store(*outer);
    EXPECT_THROW(LoadComponent(joined), ArchiveException);
    outer->RemoveAllConnections();
    outerPort->RemoveAllChildren();
}

// Symbol A wrapping a rectangle that holds symbol B, A's port joined to B's. The caller
// lets go of the connection before A goes.
SmartPtr<CDSymbolComponent> JoinedNestedSymbols()
{
    const SmartPtr<CDSymbolComponent> outer(SymbolWithPorts({ { 40, 20 } }));
    auto* frame = new CDRectComponent;
    frame->Create({ 0, 0, 40, 40 });
    outer->AppendChild(frame);
    auto* inner = SymbolWithPorts({ { 20, 20 } });
    frame->AppendChild(inner);
    EXPECT_NE(outer->Connect(PortOf(*outer, 0), PortOf(*inner, 0)), nullptr);
    return outer;
}

TEST(CDSymbolArchiveTest, ACutRecordOfJoinedNestedSymbolsRaisesTheArchiveErrorAtEveryLength)
{
    // A record cut inside B lets B's detach tell A, still being read, of the connection.
    const SmartPtr<CDSymbolComponent> outer = JoinedNestedSymbols();
    const QByteArray record = Store(*outer);
    ASSERT_TRUE(LoadComponent(record));
    for (qsizetype length = 0; length < record.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(LoadComponent(record.left(length)), ArchiveException);
    }
    outer->RemoveAllConnections();
}

// Joined symbols inside a group, and a symbol joined to one nested in it, mutated, read
// and then used as a paste or a drop would use them.
TEST(CDSymbolArchiveTest, MutatedRecordsOfJoinedSymbolsStandUseAfterReading)
{
    const SmartPtr<CDGroupComponent> group(new CDGroupComponent());
    auto* first = SymbolWithPorts({ { 10, 10 } });
    auto* second = SymbolWithPorts({ { 30, 10 }, { 40, 10 } });
    group->AppendChild(first);
    group->AppendChild(second);
    first->AddLabel(new CDLabelComponent(1));
    ASSERT_NE(first->Connect(PortOf(*first, 0), PortOf(*second, 1)), nullptr);

    const SmartPtr<CDSymbolComponent> outer = JoinedNestedSymbols();

    for (CDComponent* seed : { static_cast<CDComponent*>(group.Get()), static_cast<CDComponent*>(outer.Get()) }) {
        SCOPED_TRACE(seed->runtimeClass()->name);
        const QByteArray record = Store(*seed);
        ASSERT_NO_THROW(componenttest::ReadAndUse(record));
        EXPECT_GE(diagramtest::FuzzRecord(record, componenttest::ReadAndUse, componenttest::kUseRounds), record.size());
    }
    first->RemoveAllConnections();
    outer->RemoveAllConnections();
}

} // namespace
