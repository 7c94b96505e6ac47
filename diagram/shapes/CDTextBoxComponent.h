#pragma once

#include "diagram/components/CDTextComponent.h"

// A text component under a class name of its own, which the editor opens for editing once
// it is drawn; copies are plain text components. Reference-counted; UI thread only.
class CDTextBoxComponent : public CDTextComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
};

// A text box that ends without fill, outline and shadow whatever style it takes; the
// style's colours and widths stay. Reference-counted; UI thread only.
class CDPureTextBoxComponent : public CDTextBoxComponent
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // The style's values, then the fill, line and shadow styles "None".
    void SetDefaultProperties(const CDPropertySetContainer& values) override;
};
