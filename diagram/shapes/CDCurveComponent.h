#pragma once

#include "diagram/shapes/CD1DShapeComponent.h"

// The open curve: a one-dimensional shape whose vertices are a chain of cubic Bezier
// pieces (3k + 1 points), stroked, with a decoration at each end that follows the
// curve's tangent there. The vertex count stays a whole number of pieces, so vertices
// are never inserted or deleted one by one. Reference-counted; UI thread only.
class CDCurveComponent : public CD1DShapeComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Both ends plain, where the component lacks their values.
    CDCurveComponent();

    // Schema 2 and the one-dimensional shape's record; schemas 0 and 1 hold the point
    // component's record straight after it.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] int GetTypeId() const override { return 11; }
    // The style's values, then both ends plain.
    void SetDefaultProperties(const CDPropertySetContainer& values) override;
    [[nodiscard]] bool CanInsertVertex() const override { return false; }
    [[nodiscard]] bool CanDeleteVertex() const override { return false; }

    // Keeps the first 3k + 1 points and starts the shape afresh as "Curve" (or the
    // caller's type); fewer than four points change nothing.
    void SetPoints(const std::vector<QPoint>& points, int typeStringId = 0) override;
    // Only the vertices of whole pieces take part in drawing and hit testing.
    void UpdateWorldPoints() override;

    void OnDraw(Common::CGraphicsContext* context) override;
    // The flattened curve, the control polygon while the vertices may be edited, and the
    // end decorations.
    void BuildRegion(CDRgn* region) override;
    // The flattened curve through the own transform, open as drawn; no control polygon
    // and no decorations.
    CDRgn* GetRegionCopy(CDRgn* region) const override;

protected:
    explicit CDCurveComponent(Bare);

    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
    static Common::CPropertyClassMap<CDComponent>& PropertyMap();
};
