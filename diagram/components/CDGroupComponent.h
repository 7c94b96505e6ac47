#pragma once

#include "diagram/components/CDSymbolComponent.h"

// The container that the Group command makes of selected components: a symbol whose
// children move, scale and draw together, and which hands the in-place text edit to its
// first label or to a child at the point. Reference-counted; UI thread only.
class CDGroupComponent : public CDSymbolComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    CDGroupComponent() = default;

    // Schema 2, then the symbol's record. Records of schema 0 and 1 hold the plain
    // component record instead, and make a group that can contain children.
    void Serialize(platform::Archive& archive) override;
    // A group with copies of the children, ports and labels.
    [[nodiscard]] CDComponent* Clone() const override;
    [[nodiscard]] int GetTypeId() const override { return 2; }
    // The first label wherever the point is; else the first answer of the children under
    // the point, from the top; else the first answer of any child, from the top.
    CDComponent* HitTestChild(void* context, QPoint point) override;

protected:
    CDGroupComponent(const CDGroupComponent& source) = default;
};
