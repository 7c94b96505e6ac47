#pragma once

#include "diagram/components/CD2DShapeComponent.h"

// The ellipse: a closed shape whose outline is four cubic Bezier arcs computed from its
// shape rectangle, filled and stroked as one path. It keeps thirteen vertices, the number
// of points of its outline; the vertices themselves are the rectangle's corners and never
// drawn. Reference-counted; UI thread only.
class CDEllipseComponent : public CD2DShapeComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDEllipseComponent() = default;

    // Schema 2 and the closed shape's record; schemas 0 and 1 hold the point component's
    // record straight after it. A record with another number of vertices is given
    // thirteen again, placed from the shape rectangle.
    void Serialize(platform::Archive& archive) override;
    // An ellipse, whichever variant this is, with the same values.
    [[nodiscard]] CDComponent* Clone() const override;
    void OnDraw(Common::CGraphicsContext* context) override;

    // The shape rectangle is the points' bounding box; the vertices stay thirteen.
    int SetPoints(const std::vector<QPoint>* points) override;
    [[nodiscard]] int GetDefaultVertexCount() const override { return kPointCount; }
    // Four arcs from the 45-degree point at the lower right, counter-clockwise on the
    // screen and back to it: 13 points, every third on the ellipse.
    void GetFloatPoints(
        const Common::Rect& shapeRect, std::vector<FloatPoint>* points, const CDTransform* transform) const override;

protected:
    // Also takes the shape rectangle, from which the outline is computed.
    CDEllipseComponent(const CDEllipseComponent& source);

private:
    static constexpr int kPointCount = 13;

    void KeepPointCount();
};

// An ellipse without fill by default. Reference-counted; UI thread only.
class CDEmptyEllipseComponent : public CDEllipseComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDEmptyEllipseComponent() = default;

    // The style's values, then the Fill value's style None (its colours are kept).
    void SetDefaultProperties(const CDPropertySetContainer& values) override;
};
