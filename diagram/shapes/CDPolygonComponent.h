#pragma once

#include "diagram/components/CD2DShapeComponent.h"

// The closed counterpart of the polyline: a filled and stroked polygon whose vertices the
// user moves, inserts and deletes, keeping at least three. Reference-counted; UI thread
// only.
class CDPolygonComponent : public CD2DShapeComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDPolygonComponent() = default;

    // Schema 2 and the closed shape's record; schemas 0 and 1 hold the point component's
    // record straight after it.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    // Also on a locked layer.
    [[nodiscard]] bool HasVertexHandles() const override { return true; }
    [[nodiscard]] bool CanInsertVertex() const override { return true; }
    [[nodiscard]] bool CanDeleteVertex() const override { return GetVertexCount() > 3; }

protected:
    CDPolygonComponent(const CDPolygonComponent& source) = default;
};
