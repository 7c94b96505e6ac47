#pragma once

#include "diagram/components/CDPointComponent.h"

#include "diagram/core/CPropertyContainer.h"

#include <QPoint>

#include <span>
#include <vector>

class CDEndpoint;
struct RoutePads;

// The base of every line-like shape: an open chain of vertices, stroked and never
// filled, with an optional decoration at each end (vertex 0 is the source, the last
// vertex the target). With Orthogonal set, the chain runs horizontally and vertically:
// setting the points routes it on a grid between its ends, and moving a vertex keeps its
// neighbouring segments straight. Reference-counted as every component; UI thread only.
class CD1DShapeComponent : public CDPointComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Orthogonal 0 and the four route pads 50, where the component lacks them.
    CD1DShapeComponent();

    // Its own schema, then the point component's record; any schema is read.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;

    [[nodiscard]] bool CanInsertVertex() const override { return true; }
    // A chain keeps at least two vertices.
    [[nodiscard]] bool CanDeleteVertex() const override { return GetVertexCount() > 2; }

    // Replaces the vertices (local) and starts the shape afresh: routed when Orthogonal is
    // set, a plain black solid line, no shadow, and the type of `typeStringId` (the
    // kind's own when 0).
    virtual void SetPoints(const std::vector<QPoint>& points, int typeStringId = 0);
    void InitShape(int typeStringId);

    // The end decorations: styles outside 0 to 39 become 0; nothing happens on a closed
    // shape or one without the end's value.
    void SetSourceEndpoint(int style);
    void SetTargetEndpoint(int style);
    // The end's decoration object, made on first use; null for a closed shape, a missing
    // value, style 0, a style outside 0 to 39 or a chain under two vertices.
    [[nodiscard]] CDEndpoint* GetSourceEndpoint() const;
    [[nodiscard]] CDEndpoint* GetTargetEndpoint() const;

    // The drawing point at `percent` of the chain's length and the vertex indices of the
    // segment it lies on; above 100 (or below 0) the first vertex.
    [[nodiscard]] QPoint PointAtPercent(int percent, int* first, int* second) const;
    // Whether every segment is horizontal or vertical in drawing coordinates.
    [[nodiscard]] bool IsOrthogonalPath() const;
    // The default leaving directions of both ends; only one member of each is written.
    void GetExitDirections(QPoint* sourceDirection, QPoint* targetDirection) const;
    [[nodiscard]] RoutePads GetRoutePads() const;
    // Replaces the chain by the orthogonal route between its current ends.
    void MakeOrthogonal();
    void SetOrthogonalRoute(QPoint sourceDirection, QPoint targetDirection);

    // With Orthogonal set, the neighbours follow so the segments stay straight.
    int SetVertexAt(int index, int dx, int dy) override;

    void OnDraw(Common::CGraphicsContext* context) override;
    void DrawSourceEndpoint(QPainter& painter, const QPen& pen) override;
    void DrawTargetEndpoint(QPainter& painter, const QPen& pen) override;
    // One thick segment per pair of vertices, open, and the end decorations.
    void BuildRegion(CDRgn* region) override;
    CDRgn* GetRegionCopy(CDRgn* region) const override;

protected:
    // A shape without the constructor's values, for copies that take all of another's.
    struct Bare
    {
    };
    explicit CD1DShapeComponent(Bare);

    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
    static Common::CPropertyClassMap<CDComponent>& PropertyMap();
    // Fills a kind's map once per process: the base's descriptors, then the rows of `ids`;
    // a failure empties it and the next construction tries again.
    static void RegisterKindDescriptors(Common::CPropertyClassMap<CDComponent>& map,
        const Common::CPropertyDescriptorMap& base, std::span<const int> ids);
    // Both end styles, the values added where the component lacks them.
    void SetEndStyles(int source, int target);
    // Places the decorations on the chain `points` and adds their outlines to `region`.
    void AppendEndpointRegions(const std::vector<QPoint>& points, CDRgn& region) const;

private:
    [[nodiscard]] CDEndpoint* GetEndpoint(int id) const;
    void DrawEnd(bool source, QPainter& painter, const QPen& pen) const;
    void SetEndpointStyle(int id, int style);
    void MoveVertexInWorld(int index, int dx, int dy);
};
