#pragma once

#include "diagram/core/CDProperty.h"

class IODEdge;
class IODNode;

inline constexpr Common::Guid IID_IODGraph = Common::MakeGuid("{3E5D9C71-0B2A-4F6E-9D48-71C2A5E8B3F0}");

// A drawing seen as the graph of its symbols and connectors. Nodes and edges are found by
// component id and answered with a reference added for the caller.
class IODGraph : public IODObject
{
public:
    static constexpr const Common::Guid& Iid = IID_IODGraph;

    [[nodiscard]] virtual int GetId() const = 0;
    // Null when no component has the id or it is no node (no edge).
    [[nodiscard]] virtual IODNode* FindNode(int id) = 0;
    [[nodiscard]] virtual IODEdge* FindEdge(int id) = 0;

protected:
    ~IODGraph() override = default;
};
