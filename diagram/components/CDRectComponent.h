#pragma once

#include "diagram/components/CD2DShapeComponent.h"

// The rectangle kind of the closed shape: a dragged corner leaves it a rectangle in its
// own space. UI thread only.
class CDRectComponent : public CD2DShapeComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDRectComponent() = default;

    // Schema 2, then the closed shape's record; older records hold the point
    // component's record alone.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] bool HasVertexHandles() const override { return true; }
    // Moves corner `index` by a drawing offset, dragging the two corners beside it along:
    // 0 when moved, 1 when no width would be left, 2 when no height, 3 for a bad index
    // or nothing at all. The region is left as it is.
    int SetVertexAt(int index, int dx, int dy) override;

protected:
    CDRectComponent(const CDRectComponent& source) = default;
};

// A rectangle without fill. UI thread only.
class CDEmptyRectComponent : public CDRectComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDEmptyRectComponent() = default;

    [[nodiscard]] CDComponent* Clone() const override;
    // The style's values, then the Fill value's style None (its colours are kept).
    void SetDefaultProperties(const CDPropertySetContainer& values) override;

protected:
    CDEmptyRectComponent(const CDEmptyRectComponent& source) = default;
};
