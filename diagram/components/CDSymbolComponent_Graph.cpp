#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDEdgeArray.h"

#include <memory>
#include <vector>

using namespace Common;

namespace {

// The remote owner of every connection that has a local end, as GetConnections lists them.
template <class Visit> void ForEachRemoteOwner(const CDSymbolComponent& symbol, Visit visit)
{
    CCArray_T<CDConnection*> connections;
    symbol.GetConnections(&connections);
    for (CDConnection* connection : connections.Items()) {
        if (symbol.GetLocalEnd(connection) == nullptr)
            continue;
        const CDPortComponent* remote = symbol.GetRemoteEnd(connection);
        if (remote != nullptr && visit(remote->GetOwner()))
            return;
    }
}

// Whether the node at that end of the edge has this id; the node is let go again.
bool EndHasId(IODNode* end, int id)
{
    if (end == nullptr)
        return false;
    const bool same = end->GetId() == id;
    end->Release();
    return same;
}

} // namespace

int CDSymbolComponent::ListEdges(EdgeDirection direction, IODEdgeCollection* edges)
{
    int count = 0;
    ForEachRemoteOwner(*this, [&](CDSymbolComponent* owner) {
        IODEdge* edge = QueryFacet<IODEdge>(owner);
        if (edge == nullptr)
            return false;
        if (direction == EdgeDirection::Out && !EndHasId(edge->GetSourceNode(), GetId()))
            return false;
        if (direction == EdgeDirection::In && !EndHasId(edge->GetTargetNode(), GetId()))
            return false;
        if (edges != nullptr)
            edges->Add(edge);
        ++count;
        return false;
    });
    return count;
}

int CDSymbolComponent::GetEdges(IODEdgeCollection* edges)
{
    return ListEdges(EdgeDirection::Any, edges);
}

int CDSymbolComponent::GetOutEdges(IODEdgeCollection* edges)
{
    return ListEdges(EdgeDirection::Out, edges);
}

int CDSymbolComponent::GetInEdges(IODEdgeCollection* edges)
{
    return ListEdges(EdgeDirection::In, edges);
}

IODEdge* CDSymbolComponent::GetEdge(int id)
{
    IODEdge* found = nullptr;
    ForEachRemoteOwner(*this, [&](CDSymbolComponent* owner) {
        const IODNode* node = QueryFacet<IODNode>(owner);
        if (node == nullptr || node->GetId() != id)
            return false;
        found = QueryFacet<IODEdge>(owner);
        if (found != nullptr)
            found->AddRef();
        return true;
    });
    return found;
}

IODNode* CDSymbolComponent::FollowEdge(IODEdge* edge)
{
    if (edge == nullptr)
        return nullptr;
    IODNode* source = nullptr;
    IODNode* target = nullptr;
    edge->GetNodes(&source, &target);
    const IODNode* self = this;
    IODNode* other = source == self ? target : target == self ? source : nullptr;
    if (other != nullptr)
        other->AddRef();
    if (source != nullptr)
        source->Release();
    if (target != nullptr)
        target->Release();
    return other;
}

int CDSymbolComponent::AddNeighbours(EdgeDirection direction, IODNodeCollection* nodes)
{
    CDEdgeArray edges;
    ListEdges(direction, &edges);
    int count = 0;
    for (const SmartPtr<IODEdge>& edge : edges.Items()) {
        IODNode* node = FollowEdge(edge.Get());
        if (node == nullptr)
            continue;
        nodes->Add(node);
        ++count;
        node->Release();
    }
    return count;
}

// Depth first, as if each node reached asked the same of its own edges before the next
// edge of the node that reached it; the frames live on the heap so that no chain of
// connectors can exhaust the call stack.
int CDSymbolComponent::AddReachable(EdgeDirection direction, IODNodeCollection* nodes)
{
    struct Frame
    {
        IODNode* node = nullptr;
        SmartPtr<IODNode> held;
        CDEdgeArray edges;
        int next = 0;
    };
    std::vector<std::unique_ptr<Frame>> stack;
    const auto enter = [&](IODNode* node) {
        auto frame = std::make_unique<Frame>();
        frame->node = node;
        if (!stack.empty())
            frame->held = node;
        switch (direction) {
        case EdgeDirection::Any:
            node->GetEdges(&frame->edges);
            break;
        case EdgeDirection::Out:
            node->GetOutEdges(&frame->edges);
            break;
        case EdgeDirection::In:
            node->GetInEdges(&frame->edges);
            break;
        }
        stack.push_back(std::move(frame));
    };

    enter(this);
    int added = 0;
    while (!stack.empty()) {
        Frame& top = *stack.back();
        if (top.next == top.edges.GetSize()) {
            stack.pop_back();
            continue;
        }
        IODNode* reached = top.node->FollowEdge(top.edges[top.next++].Get());
        if (reached == nullptr)
            continue;
        if (!nodes->Contains(reached)) {
            nodes->Add(reached);
            if (stack.size() == 1)
                ++added;
            enter(reached);
        }
        reached->Release();
    }
    return added;
}
