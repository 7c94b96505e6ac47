#pragma once

#include "diagram/shapes/CDCurveComponent.h"
#include "diagram/shapes/LinkShape.h"

#include <vector>

// The connector drawn as a cubic Bezier chain; a point list that is not a whole chain
// becomes one S-shaped piece between its ends. The record is the curve's.
// Reference-counted; held by its link as child 0. UI thread only.
class CDBezierLinkShape : public LinkShape<CDCurveComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // The list through MakeDefaultCurve, then stored as the vertices.
    void SetVertices(const std::vector<QPoint>& points) override;
    void SetVerticesFrom(const QPoint* buffer, int count) override;

    // 3k + 1 points and an empty list unchanged; any other list becomes one piece from
    // its first to its last point whose control points lie a sixth of the length to
    // either side of the straight line, the first control point to the left of it.
    [[nodiscard]] static std::vector<QPoint> MakeDefaultCurve(const std::vector<QPoint>& points);
};
