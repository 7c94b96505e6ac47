#include "diagram/components/CDLinkLabelComponent.h"

#include "diagram/components/KindRecord.h"

#include "diagram/core/CDLineOrientation.h"
#include "diagram/core/PropertyIds.h"

using namespace Common;

namespace {

constexpr qint32 kSchema = 1;

} // namespace

const platform::RuntimeClass CDLinkLabelComponent::s_runtimeClass("CDLinkLabelComponent", kSchema, true,
    &CDLabelComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLinkLabelComponent>);

CDLinkLabelComponent::CDLinkLabelComponent()
{
    AddProperty(CDLineOrientation(PROP_LINE_ORIENTATION));
}

CDLinkLabelComponent::CDLinkLabelComponent(int controlPoint)
    : CDLabelComponent(controlPoint)
{
    AddProperty(CDLineOrientation(PROP_LINE_ORIENTATION));
}

bool CDLinkLabelComponent::RegisterProperties(CPropertyRegistration& run)
{
    return CDLabelComponent::RegisterProperties(run) && run.Add(PROP_LINE_ORIENTATION);
}

const CPropertyDescriptorMap& CDLinkLabelComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(map, &CDLinkLabelComponent::RegisterProperties);
}

void CDLinkLabelComponent::Serialize(platform::Archive& archive)
{
    SerializeAnySchema(archive, kSchema, [&] { CDLabelComponent::Serialize(archive); });
}

CDComponent* CDLinkLabelComponent::Clone() const
{
    return new CDLinkLabelComponent(*this);
}
