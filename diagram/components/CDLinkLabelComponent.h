#pragma once

#include "diagram/components/CDLabelComponent.h"

// The label of links: a label with a Line Orientation (50 % along the link, on it), which
// the link reads to place it. UI thread only.
class CDLinkLabelComponent : public CDLabelComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // The label's defaults and the Line Orientation.
    CDLinkLabelComponent();
    explicit CDLinkLabelComponent(int controlPoint);

    // Schema 1, then the label's record.
    void Serialize(platform::Archive& archive) override;
    [[nodiscard]] CDComponent* Clone() const override;

    // The label's descriptors and the Line Orientation.
    static bool RegisterProperties(Common::CPropertyRegistration& run);

protected:
    CDLinkLabelComponent(const CDLinkLabelComponent& source) = default;
    [[nodiscard]] const Common::CPropertyDescriptorMap& GetClassDescriptors() const override;
};
