#pragma once

#include "diagram/shapes/CD1DShapeComponent.h"

// The straight line: a one-dimensional shape whose ends carry the Source Endpoint and
// Target Endpoint values (plain when new). What the line tool makes, and the base of the
// polyline and the line-like link shapes. Reference-counted; UI thread only.
class CDLineComponent : public CD1DShapeComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // Both ends plain, where the component lacks their values.
    CDLineComponent();

    // Schema 2 and the one-dimensional shape's record; schemas 0 and 1 hold the point
    // component's record straight after it.
    void Serialize(platform::Archive& archive) override;
    // A line, whichever variant this is, with the same values.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] int GetTypeId() const override { return 9; }
    // The style's values, then both ends plain whatever the style held for them.
    void SetDefaultProperties(const CDPropertySetContainer& values) override;
    // "Line" unless the caller names another type.
    void SetPoints(const std::vector<QPoint>& points, int typeStringId = 0) override;

protected:
    explicit CDLineComponent(Bare);

    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
    static Common::CPropertyClassMap<CDComponent>& PropertyMap();
};

// A line with a filled arrow at its target end by default.
class CDLineArrowComponent : public CDLineComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    void SetDefaultProperties(const CDPropertySetContainer& values) override;
};

// A line with filled arrows at both ends by default.
class CDLineDoubleArrowComponent : public CDLineComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    void SetDefaultProperties(const CDPropertySetContainer& values) override;
};
