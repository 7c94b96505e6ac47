#include "diagram/components/CDConnection.h"

#include "diagram/components/CDConnectionEvent.h"
#include "diagram/components/CDConnectionMap.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include "tests/diagram/components/SymbolTestSupport.h"

#include "diagram/core/CMvcController.h"
#include "diagram/core/PropertyIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Common;
using componenttest::PortOf;
using componenttest::RecordingRouter;
using componenttest::RefCount;
using componenttest::SymbolWithPorts;
using componenttest::TestConnector;
using Held = SmartPtr<CDSymbolComponent>;

SmartPtr<CDConnectionEvent> Event(int type)
{
    return SmartPtr<CDConnectionEvent>(new CDConnectionEvent(nullptr, type));
}

void Follows(CDSymbolComponent* symbol, int follow)
{
    symbol->SetProperty(CDIntProperty(PROP_FOLLOW_CONNECTION, follow));
}

TEST(CDConnectionTest, LowerPrioritiesAreDeliveredFirstAndEqualOnesInPostingOrder)
{
    const SmartPtr<CDConnection> connection(new CDConnection());
    EXPECT_TRUE(connection->PostEvent(Event(10).Get(), 1));
    EXPECT_TRUE(connection->PostEvent(Event(20).Get(), 0));
    EXPECT_TRUE(connection->PostEvent(Event(30).Get(), 1));
    EXPECT_FALSE(connection->PostEvent(nullptr, 0));
    RecordingRouter router;
    while (connection->DispatchNext(&router)) { }
    EXPECT_EQ(router.Types(), (std::vector<int> { 20, 10, 30 }));
    EXPECT_FALSE(connection->DispatchNext(&router));
}

TEST(CDConnectionTest, AFifthEventDropsTheHeadOfTheQueue)
{
    const SmartPtr<CDConnection> connection(new CDConnection());
    const SmartPtr<CDConnectionEvent> head = Event(1);
    connection->PostEvent(head.Get(), 0);
    EXPECT_EQ(RefCount(head.Get()), 2);
    for (int type = 2; type <= 5; ++type)
        connection->PostEvent(Event(type).Get(), 0);
    EXPECT_EQ(RefCount(head.Get()), 1);
    RecordingRouter router;
    while (connection->DispatchNext(&router)) { }
    EXPECT_EQ(router.Types(), (std::vector<int> { 2, 3, 4, 5 }));
}

TEST(CDConnectionTest, ConnectRefusesOnePortTwiceAnExistingConnectionAndRefusedEnds)
{
    const Held first(SymbolWithPorts({ { 0, 0 }, { 5, 0 } }));
    const SmartPtr<TestConnector> connector(new TestConnector());
    const SmartPtr<CDPortComponent> free(new CDPortComponent());
    CDPortComponent* port = PortOf(*first, 0);
    ASSERT_NE(first->Connect(port, connector->End(0)), nullptr);
    EXPECT_EQ(first->Connect(port, connector->End(0)), nullptr);
    EXPECT_EQ(first->Connect(port, port), nullptr);
    EXPECT_EQ(first->Connect(port, free.Get()), nullptr);
    EXPECT_EQ(first->Connect(free.Get(), port), nullptr);
    // The connector takes one connection per end.
    EXPECT_EQ(first->Connect(PortOf(*first, 1), connector->End(0)), nullptr);
    EXPECT_EQ(first->GetOwnConnections().GetSize(), 1);
    EXPECT_EQ(connector->GetOwnConnections().GetSize(), 1);
    EXPECT_EQ(connector->connects, 1);
}

TEST(CDConnectionTest, BothEndsListAConnectionAndRemovingItClearsBoth)
{
    const Held source(SymbolWithPorts({ { 0, 0 } }));
    const SmartPtr<TestConnector> target(new TestConnector());
    const SmartPtr<CDConnection> connection(source->Connect(PortOf(*source, 0), target->End(1)));
    ASSERT_TRUE(connection);
    EXPECT_EQ(RefCount(connection.Get()), 3); // both symbols and this test
    EXPECT_EQ(source->GetOwnConnections()[0].Get(), connection.Get());
    EXPECT_EQ(target->GetOwnConnections()[0].Get(), connection.Get());
    EXPECT_EQ(source->GetLocalEnd(connection.Get()), PortOf(*source, 0));
    EXPECT_EQ(target->GetRemoteEnd(connection.Get()), PortOf(*source, 0));

    source->RemoveConnection(connection.Get());
    EXPECT_TRUE(source->GetOwnConnections().IsEmpty());
    EXPECT_TRUE(target->GetOwnConnections().IsEmpty());
    EXPECT_EQ(RefCount(connection.Get()), 1);
    EXPECT_EQ(connection->GetSource(), nullptr);
    EXPECT_EQ(connection->GetTarget(), nullptr);
    EXPECT_EQ(target->disconnects, 1);
}

TEST(CDConnectionTest, AConnectionBetweenTwoPortsOfOneSymbolIsFreedWhenRemoved)
{
    const Held symbol(SymbolWithPorts({ { 0, 0 }, { 5, 5 } }));
    const SmartPtr<CDConnection> connection(symbol->Connect(PortOf(*symbol, 0), PortOf(*symbol, 1)));
    ASSERT_TRUE(connection);
    EXPECT_EQ(RefCount(connection.Get()), 3); // listed twice by the symbol
    symbol->RemoveConnection(connection.Get());
    EXPECT_TRUE(symbol->GetOwnConnections().IsEmpty());
    EXPECT_EQ(RefCount(connection.Get()), 1);
}

TEST(CDConnectionTest, MovedPortsAreFollowedByConnectorsAndFollowingSymbols)
{
    const Held moved(SymbolWithPorts({ { 10, 10 }, { 20, 20 } }));
    const SmartPtr<TestConnector> connector(new TestConnector());
    const Held follower(SymbolWithPorts({ { 30, 30 } }));
    Follows(follower.Get(), 1);
    ASSERT_NE(moved->Connect(PortOf(*moved, 0), connector->End(0)), nullptr);
    ASSERT_NE(moved->Connect(PortOf(*moved, 1), PortOf(*follower, 0)), nullptr);

    EXPECT_EQ(moved->MovePort(PortOf(*moved, 0), 5, 7), 1);
    EXPECT_EQ(connector->End(0)->GetLocation(), QPoint(15, 17));
    EXPECT_EQ(connector->End(1)->GetLocation(), QPoint(0, 0));
    EXPECT_EQ(connector->moves, 1);
    EXPECT_EQ(PortOf(*follower, 0)->GetLocation(), QPoint(30, 30));

    moved->MovePort(PortOf(*moved, 1), -4, 0);
    EXPECT_EQ(PortOf(*follower, 0)->GetLocation(), QPoint(16, 20));
    EXPECT_EQ(connector->moves, 1);
}

TEST(CDConnectionTest, ASymbolThatDoesNotFollowDropsAConnectionOnlyWhenTheEndsPart)
{
    const Held moved(SymbolWithPorts({ { 10, 10 } }));
    const Held other(SymbolWithPorts({ { 13, 10 } }));
    ASSERT_NE(moved->Connect(PortOf(*moved, 0), PortOf(*other, 0)), nullptr);
    moved->MovePort(PortOf(*moved, 0), 3, 0);
    EXPECT_EQ(other->GetOwnConnections().GetSize(), 1);
    moved->MovePort(PortOf(*moved, 0), 3, 0);
    EXPECT_TRUE(other->GetOwnConnections().IsEmpty());
    EXPECT_TRUE(moved->GetOwnConnections().IsEmpty());
    EXPECT_EQ(PortOf(*other, 0)->GetLocation(), QPoint(13, 10));
}

TEST(CDConnectionTest, SymbolsMovedTogetherExchangeNoEventsAndTheMapClearsTheirQueue)
{
    const Held first(SymbolWithPorts({ { 10, 10 } }));
    const Held second(SymbolWithPorts({ { 10, 10 } }));
    const SmartPtr<CDConnection> connection(first->Connect(PortOf(*first, 0), PortOf(*second, 0)));
    ASSERT_TRUE(connection);
    PortOf(*first, 0)->SetLocation({ 50, 50 });
    EXPECT_EQ(first->SendConnectionEvent(PortOf(*first, 0), IODConnectionEvent::Moved, 1), 1);
    {
        CDConnectionMap map;
        map.AddSymbolConnections(first.Get());
        map.AddSymbolConnections(second.Get());
        EXPECT_EQ(map.GetCount(), 1);
        first->UpdateConnectedLinks(&map);
        second->UpdateConnectedLinks(&map);
        // Apart, yet kept: the event never reached the second symbol.
        EXPECT_EQ(second->GetOwnConnections().GetSize(), 1);
    }
    RecordingRouter router;
    EXPECT_FALSE(connection->DispatchNext(&router));
}

TEST(CDConnectionTest, LeavingTheParentTellsTheFarEndAndComingBackListsTheConnectionThere)
{
    const SmartPtr<CDComponent> parent(new CDComponent());
    const Held symbol(SymbolWithPorts({ { 0, 0 } }));
    const SmartPtr<TestConnector> connector(new TestConnector());
    parent->AppendChild(symbol.Get());
    parent->AppendChild(connector.Get());
    const SmartPtr<CDConnection> connection(symbol->Connect(PortOf(*symbol, 0), connector->End(0)));
    ASSERT_TRUE(connection);

    parent->RemoveChildComponent(symbol.Get());
    EXPECT_EQ(connector->detached, 1);
    EXPECT_TRUE(connector->GetOwnConnections().IsEmpty());
    EXPECT_EQ(symbol->GetOwnConnections().GetSize(), 1);
    parent->AppendChild(symbol.Get());
    ASSERT_EQ(connector->GetOwnConnections().GetSize(), 1);
    EXPECT_EQ(connector->GetOwnConnections()[0].Get(), connection.Get());
}

TEST(CDConnectionTest, GroupingKeepsOnlyTheConnectionsInsideTheGroup)
{
    const Held symbol(SymbolWithPorts({ { 0, 0 }, { 1, 1 } }));
    const SmartPtr<CDComponent> group(new CDComponent());
    auto* inside = SymbolWithPorts({ { 0, 0 } });
    group->AppendChild(inside);
    const Held outside(SymbolWithPorts({ { 1, 1 } }));
    const SmartPtr<CDConnection> kept(symbol->Connect(PortOf(*symbol, 0), PortOf(*inside, 0)));
    ASSERT_NE(symbol->Connect(PortOf(*symbol, 1), PortOf(*outside, 0)), nullptr);
    symbol->OnGroup(group.Get());
    ASSERT_EQ(symbol->GetOwnConnections().GetSize(), 1);
    EXPECT_EQ(symbol->GetOwnConnections()[0].Get(), kept.Get());
    EXPECT_TRUE(outside->GetOwnConnections().IsEmpty());
}

TEST(CDConnectionTest, WalksReachEverySymbolOnceInTheOrderMet)
{
    const Held a(SymbolWithPorts({ { 0, 0 }, { 0, 1 } }));
    const Held b(SymbolWithPorts({ { 0, 0 }, { 0, 1 } }));
    const Held c(SymbolWithPorts({ { 0, 0 }, { 0, 1 } }));
    CDConnection* ab = a->Connect(PortOf(*a, 0), PortOf(*b, 0));
    CDConnection* bc = b->Connect(PortOf(*b, 1), PortOf(*c, 0));
    CDConnection* ca = c->Connect(PortOf(*c, 1), PortOf(*a, 1));
    CCArray_T<CDSymbolComponent*> symbols;
    a->GetConnectedSymbols(&symbols);
    EXPECT_EQ(symbols.Items(), (std::vector<CDSymbolComponent*> { b.Get(), a.Get(), c.Get() }));

    struct Case
    {
        const char* name;
        int bFollows;
        std::vector<CDConnection*> expected;
    };
    const Case cases[] = {
        { "b follows", 1, { ab, bc, ca } },
        { "b stays", 0, { ab, ca } },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Follows(b.Get(), row.bFollows);
        CCArray_T<CDConnection*> following;
        a->GetFollowingConnections(&following);
        EXPECT_EQ(following.Items(), row.expected);
    }
}

TEST(CDConnectionTest, EventsRunAlongAChainOfAnyLength)
{
    // Long enough that one call frame per symbol would exhaust the stack.
    constexpr int kLength = 20000;
    std::vector<Held> chain;
    chain.reserve(kLength);
    for (int i = 0; i < kLength; ++i) {
        chain.emplace_back(SymbolWithPorts({ { 10 * i + 1, 0 }, { 10 * i + 5, 0 } }));
        Follows(chain.back().Get(), 1);
        if (i > 0)
            chain[size_t(i - 1)]->Connect(PortOf(*chain[size_t(i - 1)], 1), PortOf(*chain.back(), 0));
    }
    for (const Held& symbol : chain)
        symbol->SendConnectionEvent(PortOf(*symbol, 1), IODConnectionEvent::Moved, 1);
    CDConnectionMap map;
    map.AddSymbolConnections(chain.front().Get());
    chain.front()->UpdateConnectedLinks(&map);
    EXPECT_EQ(map.GetCount(), kLength - 1);
    int notFollowing = 0;
    for (int i = 1; i < kLength; ++i) {
        if (PortOf(*chain[size_t(i)], 0)->GetLocation() != PortOf(*chain[size_t(i - 1)], 1)->GetLocation())
            ++notFollowing;
    }
    EXPECT_EQ(notFollowing, 0);
    // Each symbol lands 4 units on: its ports are 4 apart.
    EXPECT_EQ(PortOf(*chain.back(), 0)->GetLocation(), QPoint(5 + 4 * (kLength - 2), 0));
}

} // namespace
