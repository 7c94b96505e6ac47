#pragma once

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDComponent.h"
#include "diagram/components/CDConnection.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/ConnectionInterfaces.h"
#include "diagram/components/GraphInterfaces.h"
#include "diagram/components/IODVertices.h"

#include "diagram/core/CCArray_T.h"
#include "diagram/core/SmartPtr.h"

#include <QString>

#include <algorithm>
#include <memory>

class CDConnectionMap;

// The composite graph node: a component with children, connection points (ports and one
// centre port), text labels placed around it as its siblings, and the connections that
// join its ports to other symbols' ports. With one child and CanContain 0 it wraps that
// child: values, type and handles are the child's. Holds one reference to each port,
// label and connection it lists; ports and labels know it without a reference. Counted
// as every component. As a graph node its edges are the connectors joined to it; its
// vertices and control points are the inner component's. UI thread only.
class CDSymbolComponent : public CDComponent,
                          public IODConnectionEventListener,
                          public IODNode,
                          public IODVertices,
                          public IODCtrlHandles
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    static constexpr qint32 kSchema = 2;

    using Ports = Common::CCArray_T<SmartPtr<CDPortComponent>>;
    using Labels = Common::CCArray_T<SmartPtr<CDLabelComponent>>;
    using Connections = Common::CCArray_T<SmartPtr<CDConnection>>;

    // No children, ports, labels or connections; a centre port; Attach At Perimeter 0.
    CDSymbolComponent();
    ~CDSymbolComponent() override;

    int AddRef() override { return CDComponent::AddRef(); }
    int Release() override { return CDComponent::Release(); }
    // The component's facets first, then the listener, node, control-handle and vertex
    // facets.
    bool QueryGuid(const Common::Guid& id, void** facet) override;

    // Schema 2, the labels, the ports, the centre port, the connections, then the
    // component record (CDSymbolComponent_Archive.cpp). Reading replaces all four; a port
    // or label another symbol holds, or a record naming one still being read, raises the
    // archive error.
    void Serialize(platform::Archive& archive) override;
    // Own copies of the ports and labels and the centre port's settings; no connections.
    [[nodiscard]] CDComponent* Clone() const override;
    void CopyFrom(const CDComponent& source) override;
    [[nodiscard]] int GetSchema() const { return m_schema; }

    // The inner component's type id, else 2.
    [[nodiscard]] int GetTypeId() const override;
    [[nodiscard]] bool IsClosed() const override { return true; }
    [[nodiscard]] bool IsGroup() const override;
    // The own Edit value's CanContain, never inherited or routed.
    [[nodiscard]] bool CanContain() const override;
    bool SetCanContain(bool canContain) override;
    // The child's Edit value (the defaults when it has none) with CanSelect 0.
    void RestrictChildEdit(CDComponent* child) override;
    [[nodiscard]] bool IsEditingText() const override;
    // The first child while CanContain is 0; null without children.
    [[nodiscard]] virtual CDComponent* GetInnerComponent() const;

    // Values go to the inner component when there is one (CDSymbolComponent_Properties.cpp).
    [[nodiscard]] CDProperty* FindProperty(int id, bool inherit) const override;
    bool AddProperty(const CDProperty& value) override;
    bool SetPropertyValues(const CDProperty& value, quint32 mask) override;
    void SetProperty(const CDProperty& value) override;
    bool RemoveProperty(int id) override;
    // Applying defaults or a style keeps whether the symbol is a container.
    void SetDefaultProperties(const CDPropertySetContainer& values) override;
    [[nodiscard]] Common::IPropertyContainer* GetParentPropertyContainer() const override;
    // FollowConnection, inherited; 0 when there is none.
    [[nodiscard]] int GetFollowConnection() const;

    // Handles other than the selection's are the inner component's; without one the
    // selection and vertex kinds give the body's 8 anchors and the others none.
    void GetHandles(std::vector<QPoint>* points, quint16 kind) const override;
    [[nodiscard]] QPoint GetHandle(int index, quint16 kind) const override;
    [[nodiscard]] bool HasVertexHandles() const override;

    // Geometry (CDSymbolComponent_Geometry.cpp). With an inner component the handle
    // points, points, outline copy and constraints are its answers.
    // The body's anchors (the component's); the extent's are those of the bounds,
    // labels included.
    [[nodiscard]] QPointF GetHandlePointF(int index) const override;
    [[nodiscard]] QPoint GetHandlePoint(int index) const override;
    [[nodiscard]] QPointF GetExtentHandlePointF(int index) const override;
    [[nodiscard]] QPoint GetExtentHandlePoint(int index) const override;
    void GetPoints(std::vector<QPoint>* points) const override;
    [[nodiscard]] bool CanInsertVertex() const override;
    [[nodiscard]] bool CanDeleteVertex() const override;
    [[nodiscard]] QPoint ConstrainPosition(const Common::Rect& proposed) const override;
    // Never narrower than the children that keep their place (Fixed Position) or their
    // distance to the right or bottom edge (Shift Only) need.
    [[nodiscard]] QSize ConstrainSize(const Common::Rect& proposed) const override;
    // Labels keep their size and move their centre with the scale; constrained children
    // are scaled back so that they keep their size, and their place or edge distance.
    void Scale(float sx, float sy, float cx, float cy) override;
    // The inner component's vertices and control points, or each child's own memento.
    [[nodiscard]] std::unique_ptr<CDComponentPosition> SavePosition() const override;
    bool RestorePosition(const CDComponentPosition* position) override;
    // The dependents, then the labels not listed yet.
    int GetMoveDependents(Common::CCArray_T<CDComponent*>* dependents) const override;
    // Moves the children and the own ports alike; child symbols move their own.
    QPoint SetOrigin(int x, int y) override;
    QPoint OffsetBy(int dx, int dy) override;
    void MoveBy(int dx, int dy) override;

    // Regions (CDSymbolComponent_Geometry.cpp). The body is the own outline, the
    // children's and the own ports'; the frame is a copy of it that labels are placed
    // around; the region is the frame and the labels' regions. A rebuild keeps the centre
    // port at the body's centre, posting a move event when it moved.
    [[nodiscard]] CDRgn* GetRegionCopy(CDRgn* region) const override;
    CDRgn* RecalcRegion(CDRgn* region, bool notify) override;
    void OnChildRegionChanged(CDComponent* child) override;
    const CDRgn& RebuildRegion() override;
    [[nodiscard]] const CDRgn& GetBodyRegion() const override { return m_bodyRegion; }
    [[nodiscard]] const CDRgn& GetFrameRegion() const { return m_frameRegion; }
    [[nodiscard]] Common::Rect GetOwnRegionBounds() const override { return m_bodyRegion.GetBounds(); }
    // The union of the children's; empty without children.
    [[nodiscard]] Common::Rect GetTextBounds() const override;
    [[nodiscard]] Common::Rect GetPreviousBounds() const override;
    // Also tells the connected symbols that every port moved.
    void UpdateRegion() override;
    // Where a label goes around the frame: its anchor and spacings when it is oriented,
    // else where it is.
    [[nodiscard]] virtual QPoint GetLabelPosition(const CDLabelComponent* label) const;
    // Labels call it after they moved or changed: the region and bounds take them in.
    virtual void PlaceLabel(CDLabelComponent* label);

    // Drawing and hit tests (CDSymbolComponent_Drawing.cpp). A pass draws the ports,
    // then the children, then the ports again above them.
    void Draw(Common::CGraphicsContext* context) override;
    void OnDraw(Common::CGraphicsContext* context) override { DrawPorts(context); }
    // The own ports, while the drawing model shows ports; not the centre port.
    virtual void DrawPorts(Common::CGraphicsContext* context);
    // The first label wherever the point is; else the topmost child under the point
    // that answers, then any child that answers.
    CDComponent* HitTestChild(void* context, QPoint point) override;
    // The topmost child under the point handles it.
    bool OnDoubleClick(void* controller, QPoint point) override;

    // Ports. The centre port is never in the port list. The flat port order is the own
    // ports, then each child symbol's, in child order.
    // At `index` of the own ports when it lies in the list, else at the end.
    bool AddPort(CDPortComponent* port, int index = -1);
    // False for a null entry; raises std::invalid_argument outside the list.
    bool RemovePort(int index);
    void RemovePorts();
    [[nodiscard]] int GetPortCount() const;
    // Null outside the flat order.
    [[nodiscard]] CDPortComponent* GetPort(int index) const;
    void GetPorts(Common::CCArray_T<CDPortComponent*>* ports) const;
    [[nodiscard]] const Ports& GetOwnPorts() const { return m_ports; }
    [[nodiscard]] CDCirclePort* GetCenterPort() const;
    // The nearest free port whose rectangle, grown by `tolerance`, holds the point; the
    // centre port counts for a top-level symbol when asked; then the child symbols'.
    [[nodiscard]] virtual CDPortComponent* FindPortAt(QPoint point, int tolerance, bool includeCenter) const;
    virtual void CreateCenterPort();
    // The centre port at the drawing's origin, the region without telling the parent, and
    // the type "Symbol". The editor calls it on a symbol it made.
    void ResetCenterPort();
    // Connectors mark their centre port free while they have no ports.
    virtual void UpdateCenterPort() { }

    // Labels: siblings of the symbol in its parent, right behind it in z-order.
    bool AddLabel(CDLabelComponent* label);
    // False for a null entry; raises std::invalid_argument outside the list.
    bool RemoveLabel(int index);
    void RemoveLabels();
    [[nodiscard]] const Labels& GetLabels() const { return m_labels; }
    // A new label at that anchor; nobody holds it yet.
    [[nodiscard]] virtual CDLabelComponent* CreateLabel(int controlPoint);
    // A label with the text, sized to it on `context`; null when it cannot size itself.
    virtual CDLabelComponent* AddLabelAt(const QString& text, int controlPoint, Common::CGraphicsContext* context);
    // AddLabelAt the centre.
    virtual CDLabelComponent* AddLabelText(const QString& text, Common::CGraphicsContext* context);
    // The link that labels hold to their owner: it reads null once this symbol died.
    [[nodiscard]] std::shared_ptr<CDSymbolComponent* const> GetOwnerLink() const { return m_ownerLink; }

    // Connections (CDSymbolComponent_Connections.cpp). A connection's local end, for this
    // symbol, is the end whose owner is this symbol or one of its descendants.
    [[nodiscard]] virtual int CanConnect(CDPortComponent*, CDPortComponent*) { return 1; }
    // Listed by this symbol and by the target's owner; null for one port twice, an
    // existing connection, or an end without owner or refused.
    virtual CDConnection* Connect(CDPortComponent* source, CDPortComponent* target);
    // Both symbols drop it; its queue and its ports are released.
    virtual void RemoveConnection(CDConnection* connection);
    virtual void Disconnect(CDPortComponent* source, CDPortComponent* target);
    // Removes the own connections whose far end belongs to `component`.
    virtual void DisconnectFrom(CDComponent* component);
    void RemoveAllConnections();
    // Lists a connection again at the symbol (or child symbol) that owns one of its ends;
    // 1 when it is listed.
    virtual int AddConnection(CDConnection* connection);
    virtual int ReleaseConnection(CDConnection* connection);
    // The far end's owner lists the connection again, or lets it go.
    virtual int AttachConnection(CDConnection* connection);
    virtual int DetachConnection(CDConnection* connection);
    virtual void OnConnect(CDConnection*) { }
    virtual void OnDisconnect(CDConnection*) { }
    // Connectors place their end ports and pass them to their shape.
    virtual void PlaceEndPorts() { }
    virtual void UpdateShapeEndpoints() { }

    // The last own connection with exactly these ends, else a child symbol's.
    [[nodiscard]] CDConnection* FindConnection(const CDPortComponent* source, const CDPortComponent* target) const;
    [[nodiscard]] const Connections& GetOwnConnections() const { return m_connections; }
    // The own connections, then each child symbol's: one held by both comes twice.
    void GetConnections(Common::CCArray_T<CDConnection*>* connections) const;
    void GetPortConnections(const CDPortComponent* port, Common::CCArray_T<CDConnection*>* connections) const;
    void GetConnectionsWith(const CDComponent* component, Common::CCArray_T<CDConnection*>* connections) const;
    [[nodiscard]] CDPortComponent* GetLocalEnd(const CDConnection* connection) const;
    [[nodiscard]] CDPortComponent* GetRemoteEnd(const CDConnection* connection) const;
    // Every symbol reachable along connections, each once, in the order met.
    virtual void GetConnectedSymbols(Common::CCArray_T<CDSymbolComponent*>* symbols);
    // The connections reached while the far ends follow them, each once.
    virtual void GetFollowingConnections(Common::CCArray_T<CDConnection*>* connections);

    // Posts one event to the own connections at the port; 1 when one took it.
    int SendConnectionEvent(CDPortComponent* port, int type, quint32 priority);
    // For every own port, the centre port and every child symbol's ports.
    int SendConnectionEventAll(int type, quint32 priority);
    // Moves a port on the drawing and lets the connected symbols follow.
    virtual int MovePort(CDPortComponent* port, int dx, int dy);
    // Delivers the queued events of every connection not yet handled in the pass, then
    // goes on at the symbols they reached, in the order met.
    void UpdateConnectedLinks(CDConnectionMap* map);
    // Moves the whole symbol so that its end lands on the far end; 0 when not listed.
    virtual int OnConnectionMoved(CDConnection* connection);

    // The connection-event listener.
    bool HandleEvent(Common::IEvent* event) override { return OnConnectionEvent(event); }
    bool OnConnectionEvent(Common::IEvent* event) override;
    // Follows when FollowConnection is on; else drops a connection whose ends came apart.
    bool OnConnectionChanged(CDConnection* connection) override;
    bool OnConnectionDetached(CDConnection*) override { return false; }

    // The graph node (CDSymbolComponent_Graph.cpp). An edge is listed once for every
    // connection that joins it, as GetConnections lists them.
    [[nodiscard]] int GetId() const override { return CDComponent::GetId(); }
    [[nodiscard]] IODEdge* GetEdge(int id) override;
    [[nodiscard]] int GetEdgeCount() override { return ListEdges(EdgeDirection::Any, nullptr); }
    [[nodiscard]] int GetOutEdgeCount() override { return ListEdges(EdgeDirection::Out, nullptr); }
    [[nodiscard]] int GetInEdgeCount() override { return ListEdges(EdgeDirection::In, nullptr); }
    int GetEdges(IODEdgeCollection* edges) override;
    int GetOutEdges(IODEdgeCollection* edges) override;
    int GetInEdges(IODEdgeCollection* edges) override;
    [[nodiscard]] IODNode* FollowEdge(IODEdge* edge) override;
    int GetAdjacentNodes(IODNodeCollection* nodes) override { return AddNeighbours(EdgeDirection::Any, nodes); }
    int GetSuccessors(IODNodeCollection* nodes) override { return AddNeighbours(EdgeDirection::Out, nodes); }
    int GetPredecessors(IODNodeCollection* nodes) override { return AddNeighbours(EdgeDirection::In, nodes); }
    int GetConnectedNodes(IODNodeCollection* nodes) override { return AddReachable(EdgeDirection::Any, nodes); }
    int GetDescendantNodes(IODNodeCollection* nodes) override { return AddReachable(EdgeDirection::Out, nodes); }
    int GetAncestorNodes(IODNodeCollection* nodes) override { return AddReachable(EdgeDirection::In, nodes); }

    // The inner component's vertices and control points (CDSymbolComponent_Vertices.cpp):
    // without it, or when it has none, 0, (0, 0) or 3. Edits keep the end ports, the
    // region and the connectors in step.
    [[nodiscard]] int GetVertexCount() const override;
    int GetVertices(std::vector<QPoint>* points) const override;
    int CopyVertices(QPoint* buffer) const override;
    void SetVertices(const std::vector<QPoint>& points) override;
    void SetVerticesFrom(const QPoint* buffer, int count) override;
    [[nodiscard]] QPoint GetVertex(int index) const override;
    QPoint SetVertex(int index, QPoint world) override;
    void AddVertex(QPoint world) override;
    void InsertVertex(int index, QPoint world) override;
    QPoint DeleteVertex(int index) override;
    int MoveVertex(int index, int dx, int dy) override;
    int SetVertexAt(int index, int dx, int dy) override;
    int MoveCtrlPoint(int index, int dx, int dy) override;
    int SetCtrlPointAt(int index, int dx, int dy) override;
    [[nodiscard]] int GetCtrlHandleCount() const override;
    int GetCtrlHandles(std::vector<QPoint>* points) const override;
    int CopyCtrlHandles(QPoint* buffer) const override;
    void SetCtrlHandles(const std::vector<QPoint>& points) override;
    void SetCtrlHandlesFrom(const QPoint* buffer, int count) override;

    // Labels follow the symbol into its new parent, connections are listed at their far
    // ends again.
    void OnAttach(CDComponent* parent) override;
    // Tells the connected symbols, lets the far ends go and takes the labels out.
    void OnDetach(CDComponent* parent) override;
    // Grouped with others, the symbol keeps only connections inside the group.
    void OnGroup(CDComponent* group) override;
    // Passed on to the children, first to last.
    void OnTransfer(CDComponent* root) override;

protected:
    CDSymbolComponent(const CDSymbolComponent& source);
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
    // For a symbol whose frame is not its body: labels are placed around `frame`.
    void SetFrameRegion(const CDRgn& frame) { m_frameRegion.Assign(frame); }

private:
    enum class EdgeDirection { Any, Out, In };
    // Adds the edges to `edges` when given; answers their number.
    int ListEdges(EdgeDirection direction, IODEdgeCollection* edges);
    int AddNeighbours(EdgeDirection direction, IODNodeCollection* nodes);
    int AddReachable(EdgeDirection direction, IODNodeCollection* nodes);
    // After a vertex edit: the end ports placed, the region rebuilt without telling the
    // parent.
    void PlaceEndPortsAndRecalc();
    // An index next to an end point moves that end's direction too.
    void UpdateEndpointsNear(int index);
    void UpdateLinksFresh();
    void RecalcRegionQuietly();
    // Rebuild steps: the centre port back to the body's centre; labels kept in their size
    // through a scale; constrained children scaled back before it.
    void RecenterCenterPort();
    void ScaleLabels(float sx, float sy, float cx, float cy);
    void CompensateConstrainedChildren(float sx, float sy, float cx, float cy);

    // The position of `element` in a list, without taking a reference to it.
    template <class T> static int IndexOf(const Common::CCArray_T<SmartPtr<T>>& list, const T* element)
    {
        const auto it = std::find(list.Items().begin(), list.Items().end(), element);
        return it == list.Items().end() ? -1 : int(it - list.Items().begin());
    }
    void CopySymbolParts(const CDSymbolComponent& source);
    void ReleaseCenterPort();
    void AddOwnConnection(CDConnection* connection);
    // Removes every own entry of the connection, one reference each; whether any was there.
    bool DropOwnConnection(CDConnection* connection);

    qint32 m_schema = kSchema;
    Ports m_ports;
    SmartPtr<CDCirclePort> m_centerPort;
    Connections m_connections;
    Labels m_labels;
    CDRgn m_frameRegion;
    CDRgn m_bodyRegion;
    std::shared_ptr<CDSymbolComponent*> m_ownerLink;
};
