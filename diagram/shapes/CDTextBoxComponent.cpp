#include "diagram/shapes/CDTextBoxComponent.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"

namespace {

constexpr quint16 kSchema = 1;
// The mask bit of each value's style member.
constexpr quint32 kFillStyleMember = 0x2;
constexpr quint32 kLineStyleMember = 0x4;
constexpr quint32 kShadowStyleMember = 0x1;

} // namespace

const platform::RuntimeClass CDTextBoxComponent::s_runtimeClass("CDTextBoxComponent", kSchema, true,
    &CDTextComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDTextBoxComponent>);
const platform::RuntimeClass CDPureTextBoxComponent::s_runtimeClass("CDPureTextBoxComponent", kSchema, true,
    &CDTextBoxComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDPureTextBoxComponent>);

void CDPureTextBoxComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CDTextBoxComponent::SetDefaultProperties(values);
    CDFillProperties fill;
    fill.SetFillStyle(0);
    SetPropertyValues(fill, kFillStyleMember);
    CDLineProperties line;
    line.SetLineStyle(0);
    SetPropertyValues(line, kLineStyleMember);
    CDShadowProperties shadow;
    shadow.SetShadowStyle(0);
    SetPropertyValues(shadow, kShadowStyleMember);
}
