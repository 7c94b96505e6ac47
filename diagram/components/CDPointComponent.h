#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/components/IODVertices.h"

#include <QPoint>

#include <vector>

class QPainter;
class QPen;

// A component whose outline is a list of vertices (and, for some kinds, control points)
// in its own space: the base of every vertex shape. The editor reaches the vertices
// through IODVertices and the control points through IODCtrlHandles, in drawing
// coordinates; the world vertices are the local ones mapped by the drawing pass in
// progress. Reference-counted as every component. UI thread only.
class CDPointComponent : public CDComponent, public IODVertices, public IODCtrlHandles
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDPointComponent() = default;
    ~CDPointComponent() override = default;

    int AddRef() override { return CDComponent::AddRef(); }
    int Release() override { return CDComponent::Release(); }
    bool QueryGuid(const Common::Guid& id, void** facet) override;

    // Schema 1, the vertices, the control points, then the component record.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    // Vertices and control points from the other's facets, then the component part.
    void CopyFrom(const CDComponent& source) override;

    // Every vertex array sized for `count`; the vertices are to be set afterwards.
    void SetVertexCount(int count);
    // World vertices from the local ones and the region, then the kind's type and name.
    bool SetTypeNameAndSync(int stringId);
    // Moves every local vertex by an offset in the parent's space.
    virtual void OffsetVertices(int dx, int dy);
    // World vertices := local vertices through the top of this thread's transform stack.
    virtual void UpdateWorldPoints();
    // Line ends, drawn with a solid copy of `pen` with flat caps; none here.
    virtual void DrawEndpoints(QPainter& graphics, const QPen& pen);
    virtual void DrawSourceEndpoint(QPainter&, const QPen&) { }
    virtual void DrawTargetEndpoint(QPainter&, const QPen&) { }
    [[nodiscard]] const std::vector<QPoint>& GetWorldVertices() const { return m_world; }
    // Bit 2 of Layer flags.
    [[nodiscard]] bool IsLayerLocked() const;

    // IODVertices.
    [[nodiscard]] int GetVertexCount() const override { return int(m_vertices.size()); }
    int GetVertices(std::vector<QPoint>* points) const override;
    int CopyVertices(QPoint* buffer) const override;
    void SetVertices(const std::vector<QPoint>& points) override;
    void SetVerticesFrom(const QPoint* buffer, int count) override;
    [[nodiscard]] QPoint GetVertex(int index) const override;
    QPoint SetVertex(int index, QPoint world) override;
    void AddVertex(QPoint world) override { InsertVertex(GetVertexCount(), world); }
    void InsertVertex(int index, QPoint world) override;
    QPoint DeleteVertex(int index) override;
    int MoveVertex(int index, int dx, int dy) override;
    int SetVertexAt(int index, int dx, int dy) override;
    int MoveCtrlPoint(int index, int dx, int dy) override;
    int SetCtrlPointAt(int index, int dx, int dy) override;

    // IODCtrlHandles.
    [[nodiscard]] int GetCtrlHandleCount() const override { return int(m_ctrlPoints.size()); }
    int GetCtrlHandles(std::vector<QPoint>* points) const override;
    int CopyCtrlHandles(QPoint* buffer) const override;
    void SetCtrlHandles(const std::vector<QPoint>& points) override { m_ctrlPoints = points; }
    void SetCtrlHandlesFrom(const QPoint* buffer, int count) override;

    // The component base, for vertices.
    void GetHandles(std::vector<QPoint>* points, quint16 kind) const override;
    [[nodiscard]] bool HasVertexHandles() const override { return !IsLayerLocked(); }
    void GetPoints(std::vector<QPoint>* points) const override;
    void BuildRegion(CDRgn* region) override;
    CDRgn* GetRegionCopy(CDRgn* region) const override;
    [[nodiscard]] Common::Rect GetOwnRegionBounds() const override { return GetRegion().GetBounds(); }
    [[nodiscard]] std::unique_ptr<CDComponentPosition> SavePosition() const override;
    bool RestorePosition(const CDComponentPosition* position) override;
    void PrepareDC(Common::CGraphicsContext* context) override;
    void PrepareShadowDC(Common::CGraphicsContext* context) override;
    void MoveBy(int dx, int dy) override;
    QPoint OffsetBy(int dx, int dy) override;
    QPoint SetOrigin(int x, int y) override;

    // Text inside the vertex frame, laid out upright and turned with the component.
    // The frame with the component's rotation taken off.
    [[nodiscard]] Common::Rect GetTextRect() const override;
    // Scales the component about the corner or side its text is aligned to, so that the
    // text rectangle takes the size of `rect`; the parent symbol is scaled instead when
    // it holds only this component.
    void SetTextRect(const Common::Rect& rect) override;
    // Fits the text rectangle to the text exactly about its centre, shrinking too, whatever
    // AutoSize says; wrapped text keeps its width. Null measures on the screen.
    void AutoSizeToText(Common::CGraphicsContext* context) override;
    // Each laid-out line in the selected font, inside the frame less the line and the
    // paddings; answers the rectangle the lines cover.
    Common::Rect DrawText(Common::CGraphicsContext* context) override;

protected:
    CDPointComponent(const CDPointComponent& source);

    // Appends the turn by minus the world angle about the centre handle, which sets the
    // component's frame upright.
    void TurnUpright(CDTransform* transform) const;
    // The points through `transform`, rounded.
    static std::vector<QPoint> Mapped(const CDTransform& transform, const std::vector<QPoint>& points);

    // Work space of kinds that build their outline in floating point: x, y and a third
    // value left 0 here.
    struct FloatPoint
    {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    std::vector<QPoint> m_vertices; // local
    std::vector<QPoint> m_world;
    std::vector<QPoint> m_workPoints; // one more than the vertices, to close outlines
    std::vector<FloatPoint> m_floatPoints;
    std::vector<QPoint> m_ctrlPoints; // local

private:
    // The own transform composed with the ancestors'.
    [[nodiscard]] CDTransform WorldTransform() const;
    // Moves `point` by a drawing offset through `world`.
    static QPoint MovedInWorld(const CDTransform& world, QPoint point, int dx, int dy);
    // Moves one of `points` by a drawing offset; 3 outside them.
    int MovePointAt(std::vector<QPoint>* points, int index, int dx, int dy) const;
};
