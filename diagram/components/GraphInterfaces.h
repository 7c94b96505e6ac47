#pragma once

#include "diagram/core/IQueryGuid.h"

inline constexpr Common::Guid IID_IODNode = Common::MakeGuid("{6C8C0112-2F3D-4DCE-ADE1-D178B6922B50}");
inline constexpr Common::Guid IID_IODEdge = Common::MakeGuid("{472B9BC9-ADFF-4D11-93B9-8DB9463B327A}");

class IODEdge;
class IODNode;

// Where the edge queries put what they find; no reference is passed in or out.
class IODEdgeCollection
{
public:
    virtual int Add(IODEdge* edge) = 0;
    [[nodiscard]] virtual bool Contains(IODEdge* edge) const = 0;

protected:
    ~IODEdgeCollection() = default;
};

class IODNodeCollection
{
public:
    virtual int Add(IODNode* node) = 0;
    [[nodiscard]] virtual bool Contains(IODNode* node) const = 0;

protected:
    ~IODNodeCollection() = default;
};

// A connector seen as an edge between the nodes at its two ends. Nodes are answered with
// a reference added for the caller.
class IODEdge : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = IID_IODEdge;

    [[nodiscard]] virtual int GetId() const = 0;
    virtual void GetNodes(IODNode** source, IODNode** target) = 0;
    [[nodiscard]] virtual IODNode* GetSourceNode() = 0;
    [[nodiscard]] virtual IODNode* GetTargetNode() = 0;

protected:
    ~IODEdge() override = default;
};

// A symbol seen as a node of the drawing's graph. Edges and nodes answered singly carry a
// reference for the caller; the collections receive them in the order met, duplicates
// kept, except that the reachability queries add each node once.
class IODNode : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = IID_IODNode;

    [[nodiscard]] virtual int GetId() const = 0;
    [[nodiscard]] virtual IODEdge* GetEdge(int id) = 0;
    [[nodiscard]] virtual int GetEdgeCount() = 0;
    [[nodiscard]] virtual int GetOutEdgeCount() = 0;
    [[nodiscard]] virtual int GetInEdgeCount() = 0;
    virtual int GetEdges(IODEdgeCollection* edges) = 0;
    virtual int GetOutEdges(IODEdgeCollection* edges) = 0;
    virtual int GetInEdges(IODEdgeCollection* edges) = 0;
    // The node at the other end; null when this node is at neither.
    [[nodiscard]] virtual IODNode* FollowEdge(IODEdge* edge) = 0;
    virtual int GetAdjacentNodes(IODNodeCollection* nodes) = 0;
    virtual int GetSuccessors(IODNodeCollection* nodes) = 0;
    virtual int GetPredecessors(IODNodeCollection* nodes) = 0;
    // Everything reachable; each answers the count of nodes this node added itself.
    virtual int GetConnectedNodes(IODNodeCollection* nodes) = 0;
    virtual int GetDescendantNodes(IODNodeCollection* nodes) = 0;
    virtual int GetAncestorNodes(IODNodeCollection* nodes) = 0;

protected:
    ~IODNode() override = default;
};
