#pragma once

#include "diagram/components/CD2DShapeComponent.h"

// The closed curve: a closed shape whose vertices are a chain of cubic Bezier pieces
// (3k + 1 points), filled and stroked as one path that a straight line closes when the
// chain ends away from its start. The shape rectangle is the bounding box of the points;
// the hit region is the polygon through them, control points included. Reference-counted;
// UI thread only.
class CDClosedCurveComponent : public CD2DShapeComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDClosedCurveComponent() = default;

    // Schema 2 and the closed shape's record; schemas 0 and 1 hold an unused integer and
    // then the point component's record.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    // None on a locked layer.
    [[nodiscard]] bool HasVertexHandles() const override { return !IsLayerLocked(); }
    // Clips to the curve; a recording (a picture or an SVG document) is clipped to the
    // polygons of the hit region instead. Answers the hit region's bounds.
    Common::Rect SelectClipRegion(Common::CGraphicsContext* context) override;
    void OnDraw(Common::CGraphicsContext* context) override;
    // The outline through the own transform, closed back to its first point.
    CDRgn* GetRegionCopy(CDRgn* region) const override;

    // Keeps the first 3k + 1 points; 0, and nothing changed, for fewer than four.
    int SetPoints(const std::vector<QPoint>* points) override;
    // The vertices of whole pieces only.
    void GetFloatPoints(
        const Common::Rect& shapeRect, std::vector<FloatPoint>* points, const CDTransform* transform) const override;
    // The closed polygon through the points, and the control polygon while the vertices
    // may be edited and show handles. Nothing for fewer than four points.
    void BuildOutlineRegion(
        CDRgn* region, const QPoint* points, int count, const CDTransform* transform) const override;

protected:
    CDClosedCurveComponent(const CDClosedCurveComponent& source) = default;
};
