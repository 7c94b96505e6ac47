#pragma once

#include "diagram/shapes/CDClosedCurveComponent.h"

// Closed curves drawn from a fixed design whatever rectangle they are created in; they
// show no vertex handles. Drawings bring them by class name; no tool makes them.
// Reference-counted; UI thread only.

// A cloud of eleven pieces in (0, 0, 711, 747), closed by a short straight line.
class CDCloudComponent : public CDClosedCurveComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDCloudComponent() = default;

    [[nodiscard]] CDComponent* Clone() const override { return new CDCloudComponent(*this); }
    int Create(const Common::Rect& rect) override;
    [[nodiscard]] bool HasVertexHandles() const override { return false; }
    [[nodiscard]] int GetDefaultVertexCount() const override { return 34; }

protected:
    CDCloudComponent(const CDCloudComponent& source) = default;
};

// A heart of two pieces in (0, 359, 976, 988) that end where they start.
class CDHeartComponent : public CDClosedCurveComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDHeartComponent() = default;

    [[nodiscard]] CDComponent* Clone() const override { return new CDHeartComponent(*this); }
    int Create(const Common::Rect& rect) override;
    [[nodiscard]] bool HasVertexHandles() const override { return false; }
    [[nodiscard]] int GetDefaultVertexCount() const override { return 7; }

protected:
    CDHeartComponent(const CDHeartComponent& source) = default;
};
