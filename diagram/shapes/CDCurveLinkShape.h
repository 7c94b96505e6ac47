#pragma once

#include "diagram/shapes/CDLineLinkShape.h"

// The connector drawn as one Bezier piece from its first vertex to its last with both
// inner control points at vertex 1; the vertices between 1 and the last are kept but not
// drawn, and none are inserted or deleted. The record is the line's. Reference-counted;
// held by its link as child 0. UI thread only.
class CDCurveLinkShape : public CDLineLinkShape
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    [[nodiscard]] bool CanInsertVertex() const override { return false; }
    [[nodiscard]] bool CanDeleteVertex() const override { return false; }
    // The vertices (routed when Orthogonal is set) and a plain Line; the Shadow is kept.
    void SetPoints(const std::vector<QPoint>& points, int typeStringId = 0) override;

    // Nothing under two vertices.
    void OnDraw(Common::CGraphicsContext* context) override;
    // The flattened piece, one thick segment per pair of vertices and the end decorations.
    void BuildRegion(CDRgn* region) override;

private:
    // World vertex 0, vertex 1 twice and the last vertex; empty under two vertices.
    [[nodiscard]] std::vector<QPoint> GetDrawnCurve() const;
};
