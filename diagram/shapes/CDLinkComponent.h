#pragma once

#include "diagram/shapes/IODLinkShape.h"

#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/GraphInterfaces.h"

#include "diagram/core/SmartPtr.h"

#include <vector>

class CD1DShapeComponent;
class CDCirclePort;

// The connector between two symbols: a symbol with exactly two ports of its own, end port
// 0 (the source end) and end port 1 (the target end), each joined to at most one port of
// another symbol. Its geometry is a link shape held as child 0; when a joined symbol
// moves, the shape's ends and the end ports follow the ports they are joined to, and a
// dragged end port takes the shape's end with it. As a graph edge it runs from the
// source symbol to the target symbol. Reference-counted as every component; holds one
// reference to its shape. UI thread only.
class CDLinkComponent : public CDSymbolComponent, public IODEdge
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static constexpr qint32 kVersion = 1;

    // Two end ports, Link spacing 4, FollowConnection 1 and AnchorEndpoints 1; no shape.
    CDLinkComponent();
    ~CDLinkComponent() override;

    int AddRef() override { return CDSymbolComponent::AddRef(); }
    int Release() override { return CDSymbolComponent::Release(); }
    // The edge facet, then the symbol's.
    bool QueryGuid(const Common::Guid& id, void** facet) override;

    // Version 1 and the symbol's record. Reading takes child 0 as the shape; a first
    // child that is no link shape is replaced by a line link shape copied from it. A
    // record with fewer than two ports raises the archive error.
    void Serialize(platform::Archive& archive) override;
    // A link with copies of the end ports and the shape; no connections.
    [[nodiscard]] CDComponent* Clone() const override;

    [[nodiscard]] bool IsClosed() const override { return false; }
    // 3; a block arrow shape's own type id.
    [[nodiscard]] int GetTypeId() const override;
    // Ignores the values: only FollowConnection and AnchorEndpoints are set, to 1.
    void SetDefaultProperties(const CDPropertySetContainer& values) override;
    // Every kind of handle is the shape's; without one, the plain component's.
    void GetHandles(std::vector<QPoint>* points, quint16 kind) const override;
    [[nodiscard]] QPoint GetHandle(int index, quint16 kind) const override;
    // Unless the layer is locked.
    [[nodiscard]] bool HasVertexHandles() const override;
    // The shape's answers; false without one.
    [[nodiscard]] bool CanInsertVertex() const;
    [[nodiscard]] bool CanDeleteVertex() const;

    // The region is the shape's, the frame the labels are placed around, and the labels';
    // the end ports are rebuilt but not part of it. The copy is the same.
    CDRgn* GetRegionCopy(CDRgn* region) const override;
    const CDRgn& RebuildRegion() override;
    [[nodiscard]] Common::Rect GetOwnRegionBounds() const override { return {}; }
    // With AnchorEndpoints, the ends are put back on the joined ports; otherwise the
    // joined symbols are told that the link moved. Then the region, telling the parent.
    void UpdateRegion() override;
    // No part of a link takes the in-place text edit.
    CDComponent* HitTestChild(void*, QPoint) override { return nullptr; }

    // The shape's component, or null.
    [[nodiscard]] CDComponent* GetInnerComponent() const override;
    [[nodiscard]] IODLinkShape* GetLinkShape() const { return m_shape.Get(); }
    // Replaces the shape; the new one becomes child 0. False for null.
    bool SetLinkShape(IODLinkShape* shape);
    // The first child that is a line-like shape, or null.
    [[nodiscard]] CD1DShapeComponent* GetShapeComponent() const;

    // A line link shape on the points when there is no shape yet (else the points go to
    // the shape), the ends joined to the ports given, the end ports made unselectable and
    // placed; the type "Connector".
    bool CreateWithPoints(const std::vector<QPoint>* points, CDPortComponent* source, CDPortComponent* target);
    // CreateWithPoints on a straight line between the two ports' locations.
    bool CreateBetweenPorts(CDPortComponent* source, CDPortComponent* target);

    // End port 0 or 1; raises std::invalid_argument when the link lacks it.
    [[nodiscard]] CDPortComponent* GetEndPort(int end) const;
    // The port at the other end of the end port's first connection, and its owner.
    [[nodiscard]] CDPortComponent* GetSourcePort() const;
    [[nodiscard]] CDPortComponent* GetTargetPort() const;
    [[nodiscard]] CDSymbolComponent* GetSourceSymbol() const;
    [[nodiscard]] CDSymbolComponent* GetTargetSymbol() const;
    // Joins an end port to `port`; null when either side refuses.
    CDConnection* ConnectSource(CDPortComponent* port);
    CDConnection* ConnectTarget(CDPortComponent* port);
    void DisconnectSource();
    void DisconnectTarget();

    // The shape's ends onto the joined ports.
    void UpdateShapeEndpoints() override;
    // Each end port onto its joined port, or onto the shape's end when it has none.
    void PlaceEndPorts() override;
    // Never two ports of this link; an end port only while it is not joined.
    int CanConnect(CDPortComponent* port, CDPortComponent* other) override;
    // The joined end port is no longer free; the ends are placed.
    void OnConnect(CDConnection* connection) override;
    // The released end port is free again.
    void OnDisconnect(CDConnection* connection) override;
    // Moves an end port and the shape's end with it, then lets the joined symbols follow.
    int MovePort(CDPortComponent* port, int dx, int dy) override;
    // The ends follow a joined port that moved; 0 for another symbol's connection.
    int OnConnectionMoved(CDConnection* connection) override;
    // A link marked to remove itself (Link auto-remove 1, inherited) leaves its parent
    // when a joined symbol is taken away, and answers false; it stays alive until the
    // call returns.
    bool OnConnectionBroken(CDConnection* connection);
    bool OnConnectionDetached(CDConnection* connection) override { return OnConnectionBroken(connection); }

    // Vertex drags go to the shape, which clips the neighbouring end again.
    int MoveVertex(int index, int dx, int dy) override;
    int MoveCtrlPoint(int index, int dx, int dy) override;

    // A link label at 50 % along the link, sized to `text` on `context` (null: the
    // screen) and listed; null when it cannot be sized (CDLinkComponent_Labels.cpp).
    CDLabelComponent* AddLabelAt(const QString& text, int controlPoint, Common::CGraphicsContext* context) override;
    // AddLabelAt with the text "Link Label": unlike a plain symbol's, the label is listed.
    CDLabelComponent* CreateLabel(int controlPoint) override;
    // Where a label's anchor goes: with Line Orientation, at
    // its per cent of the shape's length, Distance to the left of the segment there; with
    // Orientation and EnableOrientation, at its control point inside the link's bounds;
    // else where it is. The Orientation's spacings are added.
    [[nodiscard]] QPoint GetLabelPosition(const CDLabelComponent* label) const override;

    // The edge: nodes carry a reference for the caller.
    [[nodiscard]] int GetId() const override { return CDComponent::GetId(); }
    void GetNodes(IODNode** source, IODNode** target) override;
    [[nodiscard]] IODNode* GetSourceNode() override;
    [[nodiscard]] IODNode* GetTargetNode() override;

protected:
    CDLinkComponent(const CDLinkComponent& source);
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;

private:
    // The joined port at the far end of the end port's first connection.
    [[nodiscard]] CDPortComponent* GetJoinedPort(int end) const;
    [[nodiscard]] bool IsEndPort(const CDPortComponent* port) const;
    void SetEndFree(CDPortComponent* endPort, bool free);
    // Child 0 as the shape, made a line link shape when it is none.
    void AdoptFirstChildAsShape();
    [[nodiscard]] bool IsOwnConnection(const CDConnection* connection) const;
    // The end port's first connection, or null.
    [[nodiscard]] CDConnection* GetEndConnection(int end) const;
    void RecalcRegionQuietly();
    // A drag of a vertex or control point of the shape, then the shape's follow-up for
    // the ends (`followUp`); the end ports are placed when it moved one.
    int DragOnShape(int index, int dx, int dy, int (IODVertices::*drag)(int, int, int),
        bool (IODLinkShape::*followUp)(int, CDPortComponent*, CDPortComponent*));

    SmartPtr<IODLinkShape> m_shape;
};
