#include "diagram/components/CDEdgeArray.h"
#include "diagram/components/CDPointComponent.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/GraphInterfaces.h"

#include "tests/diagram/components/SymbolTestSupport.h"
#include "tests/diagram/components/VertexTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Common;
using componenttest::PortOf;
using componenttest::RefCount;
using componenttest::SymbolWithPorts;
using componenttest::TestConnector;
using componenttest::VerticesOf;
using Held = SmartPtr<CDSymbolComponent>;
using HeldConnector = SmartPtr<TestConnector>;

class NodeList : public IODNodeCollection
{
public:
    int Add(IODNode* node) override
    {
        nodes.emplace_back(node);
        return int(nodes.size()) - 1;
    }
    [[nodiscard]] bool Contains(IODNode* node) const override
    {
        return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
    }

    std::vector<SmartPtr<IODNode>> nodes;
};

IODNode* NodeOf(CDSymbolComponent* symbol)
{
    return symbol;
}

IODEdge* EdgeOf(TestConnector* connector)
{
    return connector;
}

// Takes over the reference a query added for its caller.
template <class I> SmartPtr<I> Take(I* answer)
{
    SmartPtr<I> held(answer);
    if (answer != nullptr)
        answer->Release();
    return held;
}

std::vector<IODNode*> Listed(const NodeList& list)
{
    std::vector<IODNode*> nodes;
    for (const SmartPtr<IODNode>& node : list.nodes)
        nodes.push_back(node.Get());
    return nodes;
}

std::vector<IODEdge*> Listed(const CDEdgeArray& edges)
{
    std::vector<IODEdge*> listed;
    for (const SmartPtr<IODEdge>& edge : edges.Items())
        listed.push_back(edge.Get());
    return listed;
}

// A symbol with one port and a component id, so that edges can tell which end it is.
Held Node(int id)
{
    Held symbol(SymbolWithPorts({ QPoint(10 * id, 0) }));
    symbol->SetId(id);
    return symbol;
}

// A connector from `from` to `to`, joined at their first ports.
HeldConnector Join(int id, CDSymbolComponent* from, CDSymbolComponent* to)
{
    HeldConnector connector(new TestConnector());
    connector->SetId(id);
    EXPECT_NE(connector->Connect(connector->End(0), PortOf(*from, 0)), nullptr);
    EXPECT_NE(connector->Connect(connector->End(1), PortOf(*to, 0)), nullptr);
    return connector;
}

TEST(CDSymbolGraphTest, ASymbolWithOneLeavingAndOneArrivingConnectorTellsThemApart)
{
    const Held a = Node(1), b = Node(2), c = Node(3);
    const HeldConnector leaving = Join(101, a.Get(), b.Get());
    const HeldConnector arriving = Join(102, c.Get(), a.Get());
    const int aRefs = RefCount(a.Get()), bRefs = RefCount(b.Get()), edgeRefs = RefCount(leaving.Get());

    EXPECT_EQ(a->GetEdgeCount(), 2);
    EXPECT_EQ(a->GetOutEdgeCount(), 1);
    EXPECT_EQ(a->GetInEdgeCount(), 1);
    {
        CDEdgeArray all, out, in;
        EXPECT_EQ(a->GetEdges(&all), 2);
        EXPECT_EQ(a->GetOutEdges(&out), 1);
        EXPECT_EQ(a->GetInEdges(&in), 1);
        EXPECT_EQ(Listed(all), (std::vector<IODEdge*> { EdgeOf(leaving.Get()), EdgeOf(arriving.Get()) }));
        EXPECT_EQ(Listed(out), std::vector<IODEdge*> { EdgeOf(leaving.Get()) });
        EXPECT_EQ(Listed(in), std::vector<IODEdge*> { EdgeOf(arriving.Get()) });
    }
    {
        NodeList successors, predecessors, adjacent;
        EXPECT_EQ(a->GetSuccessors(&successors), 1);
        EXPECT_EQ(a->GetPredecessors(&predecessors), 1);
        EXPECT_EQ(a->GetAdjacentNodes(&adjacent), 2);
        EXPECT_EQ(Listed(successors), std::vector<IODNode*> { NodeOf(b.Get()) });
        EXPECT_EQ(Listed(predecessors), std::vector<IODNode*> { NodeOf(c.Get()) });
        EXPECT_EQ(Listed(adjacent), (std::vector<IODNode*> { NodeOf(b.Get()), NodeOf(c.Get()) }));
    }

    // Edges are found by the connector's id; a symbol's own id or an unknown one finds none.
    EXPECT_EQ(Take(a->GetEdge(102)).Get(), EdgeOf(arriving.Get()));
    EXPECT_EQ(Take(a->GetEdge(1)).Get(), nullptr);
    EXPECT_EQ(Take(a->GetEdge(999)).Get(), nullptr);

    EXPECT_EQ(Take(b->FollowEdge(leaving.Get())).Get(), NodeOf(a.Get()));
    EXPECT_EQ(Take(a->FollowEdge(leaving.Get())).Get(), NodeOf(b.Get()));
    // Not joined to b.
    EXPECT_EQ(Take(b->FollowEdge(arriving.Get())).Get(), nullptr);
    EXPECT_EQ(Take(b->FollowEdge(nullptr)).Get(), nullptr);

    // Every reference handed out on the way was given back.
    EXPECT_EQ(RefCount(a.Get()), aRefs);
    EXPECT_EQ(RefCount(b.Get()), bRefs);
    EXPECT_EQ(RefCount(leaving.Get()), edgeRefs);
}

TEST(CDSymbolGraphTest, ASymbolConnectedToNothingFindsNothing)
{
    const Held lone = Node(1);
    EXPECT_EQ(lone->GetEdgeCount(), 0);
    EXPECT_EQ(lone->GetOutEdgeCount(), 0);
    EXPECT_EQ(lone->GetInEdgeCount(), 0);
    EXPECT_EQ(Take(lone->GetEdge(0)).Get(), nullptr);

    using EdgeQuery = int (IODNode::*)(IODEdgeCollection*);
    for (const EdgeQuery query : { &IODNode::GetEdges, &IODNode::GetOutEdges, &IODNode::GetInEdges }) {
        CDEdgeArray edges;
        EXPECT_EQ((NodeOf(lone.Get())->*query)(&edges), 0);
        EXPECT_TRUE(edges.IsEmpty());
    }
    using NodeQuery = int (IODNode::*)(IODNodeCollection*);
    for (const NodeQuery query : { &IODNode::GetAdjacentNodes, &IODNode::GetSuccessors, &IODNode::GetPredecessors,
             &IODNode::GetConnectedNodes, &IODNode::GetDescendantNodes, &IODNode::GetAncestorNodes }) {
        NodeList nodes;
        EXPECT_EQ((NodeOf(lone.Get())->*query)(&nodes), 0);
        EXPECT_TRUE(nodes.nodes.empty());
    }
}

TEST(CDSymbolGraphTest, ACycleLeadsBackToTheStartNodeOnce)
{
    const Held a = Node(1), b = Node(2);
    const HeldConnector there = Join(101, a.Get(), b.Get());
    const HeldConnector back = Join(102, b.Get(), a.Get());

    NodeList descendants;
    EXPECT_EQ(a->GetDescendantNodes(&descendants), 1); // b; a was added on b's behalf
    EXPECT_EQ(Listed(descendants), (std::vector<IODNode*> { NodeOf(b.Get()), NodeOf(a.Get()) }));

    NodeList ancestors;
    EXPECT_EQ(b->GetAncestorNodes(&ancestors), 1);
    EXPECT_EQ(Listed(ancestors), (std::vector<IODNode*> { NodeOf(a.Get()), NodeOf(b.Get()) }));
}

TEST(CDSymbolGraphTest, ReachabilityFollowsEachBranchToItsEndBeforeTheNext)
{
    // root -> left -> leaf, root -> right; leaf -> right comes before root's own edge to it.
    const Held root = Node(1), left = Node(2), leaf = Node(3), right = Node(4);
    const HeldConnector edges[] = { Join(101, root.Get(), left.Get()), Join(102, root.Get(), right.Get()),
        Join(103, left.Get(), leaf.Get()), Join(104, leaf.Get(), right.Get()) };

    NodeList descendants;
    EXPECT_EQ(root->GetDescendantNodes(&descendants), 1);
    EXPECT_EQ(
        Listed(descendants), (std::vector<IODNode*> { NodeOf(left.Get()), NodeOf(leaf.Get()), NodeOf(right.Get()) }));

    // Either way along the edges: right reaches root, and through it the rest; the walk comes
    // back to right through leaf.
    NodeList connected;
    EXPECT_EQ(right->GetConnectedNodes(&connected), 1);
    EXPECT_EQ(Listed(connected),
        (std::vector<IODNode*> { NodeOf(root.Get()), NodeOf(left.Get()), NodeOf(leaf.Get()), NodeOf(right.Get()) }));
}

TEST(CDSymbolGraphTest, ALongChainIsWalkedToItsEnd)
{
    constexpr int kLength = 3000;
    std::vector<Held> chain;
    std::vector<HeldConnector> links;
    for (int i = 0; i < kLength; ++i) {
        chain.push_back(Node(i + 1));
        if (i > 0)
            links.push_back(Join(10000 + i, chain[i - 1].Get(), chain[i].Get()));
    }
    NodeList descendants;
    EXPECT_EQ(chain.front()->GetDescendantNodes(&descendants), 1);
    ASSERT_EQ(int(descendants.nodes.size()), kLength - 1);
    EXPECT_EQ(descendants.nodes.back().Get(), NodeOf(chain.back().Get()));
}

// Counts the hooks a connector uses to keep its end ports on its shape.
class HookCounter : public CDSymbolComponent
{
public:
    void PlaceEndPorts() override { ++placed; }
    void UpdateShapeEndpoints() override { ++endpoints; }
    int placed = 0;
    int endpoints = 0;
};

SmartPtr<HookCounter> WrappingPoints(const std::vector<QPoint>& points)
{
    SmartPtr<HookCounter> symbol(new HookCounter());
    symbol->SetCanContain(false);
    auto* inner = new CDPointComponent();
    inner->SetVertices(points);
    symbol->AppendChild(inner);
    return symbol;
}

TEST(CDSymbolGraphTest, WithoutAnInnerComponentVertexQueriesAnswerNothing)
{
    const SmartPtr<HookCounter> empty(new HookCounter());
    EXPECT_EQ(empty->GetVertexCount(), 0);
    EXPECT_EQ(empty->GetVertex(0), QPoint(0, 0));
    EXPECT_EQ(empty->GetCtrlHandleCount(), 0);
    empty->InsertVertex(0, QPoint(5, 5));
    EXPECT_EQ(empty->GetVertexCount(), 0);
    EXPECT_EQ(empty->MoveVertex(0, 1, 1), 3);
    EXPECT_EQ(empty->SetVertexAt(0, 1, 1), 3);
    EXPECT_EQ(empty->MoveCtrlPoint(0, 1, 1), 3);
    EXPECT_EQ(empty->SetCtrlPointAt(0, 1, 1), 3);
    EXPECT_EQ(empty->placed, 0);
    EXPECT_EQ(empty->endpoints, 0);
}

TEST(CDSymbolGraphTest, VertexEditsReachTheInnerComponentAndPlaceTheEndPorts)
{
    const SmartPtr<HookCounter> symbol = WrappingPoints({ { 0, 0 }, { 10, 0 } });
    EXPECT_EQ(QueryFacet<IODVertices>(symbol.Get()), static_cast<IODVertices*>(symbol.Get()));
    EXPECT_NE(QueryFacet<IODNode>(symbol.Get()), nullptr);
    EXPECT_NE(QueryFacet<IODCtrlHandles>(symbol.Get()), nullptr);

    symbol->InsertVertex(1, QPoint(5, 5));
    EXPECT_EQ(VerticesOf(*symbol), (std::vector<QPoint> { { 0, 0 }, { 5, 5 }, { 10, 0 } }));
    EXPECT_EQ(symbol->placed, 1);
    EXPECT_EQ(symbol->endpoints, 0);

    EXPECT_EQ(symbol->DeleteVertex(1), QPoint(5, 5));
    EXPECT_EQ(symbol->GetVertexCount(), 2);
    EXPECT_EQ(symbol->placed, 2);
    EXPECT_EQ(symbol->endpoints, 1);
}

TEST(CDSymbolGraphTest, DraggingAVertexNextToAnEndUpdatesTheShapeEndpoints)
{
    struct Case
    {
        int index;
        int endpoints;
    };
    // Four vertices: 1 and 2 are the ends' neighbours.
    for (const Case c : { Case { 0, 0 }, Case { 1, 1 }, Case { 2, 1 }, Case { 3, 0 } }) {
        SCOPED_TRACE(c.index);
        const SmartPtr<HookCounter> symbol = WrappingPoints({ { 0, 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 } });
        EXPECT_NE(symbol->SetVertexAt(c.index, 0, 5), 3);
        EXPECT_EQ(symbol->GetVertex(c.index), QPoint(10 * c.index, 5));
        EXPECT_EQ(symbol->endpoints, c.endpoints);
        EXPECT_EQ(symbol->placed, 1);
    }
    // Out of range: nothing was done, so nothing is placed.
    const SmartPtr<HookCounter> symbol = WrappingPoints({ { 0, 0 }, { 10, 0 } });
    EXPECT_EQ(symbol->SetVertexAt(7, 0, 5), 3);
    EXPECT_EQ(symbol->placed, 0);
}

TEST(CDEdgeArrayTest, AnEdgeStoredTwiceIsHeldTwiceAndRemovedWithBothReferences)
{
    const HeldConnector edge(new TestConnector()), other(new TestConnector());
    const int refs = RefCount(edge.Get());
    {
        CDEdgeArray edges;
        edges.Add(EdgeOf(edge.Get()));
        edges.Add(EdgeOf(other.Get()));
        edges.Add(EdgeOf(edge.Get()));
        EXPECT_EQ(RefCount(edge.Get()), refs + 2);
        EXPECT_TRUE(edges.Contains(EdgeOf(other.Get())));

        edges.RemoveElement(EdgeOf(edge.Get()));
        EXPECT_EQ(RefCount(edge.Get()), refs);
        EXPECT_FALSE(edges.Contains(EdgeOf(edge.Get())));
        EXPECT_EQ(Listed(edges), std::vector<IODEdge*> { EdgeOf(other.Get()) });

        // Replacing releases the old element; the array's end releases the rest.
        edges.SetAt(0, EdgeOf(edge.Get()));
        EXPECT_EQ(RefCount(other.Get()), refs);
        EXPECT_EQ(RefCount(edge.Get()), refs + 1);
    }
    EXPECT_EQ(RefCount(edge.Get()), refs);
}

} // namespace
