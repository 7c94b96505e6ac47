#pragma once

#include "diagram/shapes/CDLineComponent.h"

// The open chain of straight segments the polyline tool draws: a line that keeps every
// vertex it is given, named "Polyline". Reference-counted; UI thread only.
class CDPolyLineComponent : public CDLineComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDPolyLineComponent() = default;

    // Schema 1, read and ignored, then the line's record.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] int GetTypeId() const override { return 10; }
    // "Polyline" unless the caller names another type.
    void SetPoints(const std::vector<QPoint>& points, int typeStringId = 0) override;

protected:
    explicit CDPolyLineComponent(Bare bare)
        : CDLineComponent(bare)
    { }
};
