#include "diagram/shapes/CDLineComponent.h"

#include "diagram/shapes/EndpointStyles.h"

#include "diagram/components/KindRecord.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

using namespace Common;

namespace {

constexpr qint32 kSchema = 2;
constexpr quint16 kVariantSchema = 1;
constexpr int kTypeString = 12504;
// From this schema on the one-dimensional shape's record follows.
constexpr quint32 kFirstShapeSchema = 2;

} // namespace

const platform::RuntimeClass CDLineComponent::s_runtimeClass("CDLineComponent", kSchema, true,
    &CD1DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLineComponent>);
const platform::RuntimeClass CDLineArrowComponent::s_runtimeClass("CDLineArrowComponent", kVariantSchema, true,
    &CDLineComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLineArrowComponent>);
const platform::RuntimeClass CDLineDoubleArrowComponent::s_runtimeClass("CDLineDoubleArrowComponent",
    kVariantSchema, true, &CDLineComponent::s_runtimeClass,
    &platform::RuntimeClass::createInstance<CDLineDoubleArrowComponent>);

CPropertyClassMap<CDComponent>& CDLineComponent::PropertyMap()
{
    static CPropertyClassMap<CDComponent> map;
    // Both ends share one endpoint enumeration.
    static constexpr int kOwnPropertyIds[] = { PROP_SOURCE_ENDPOINT, PROP_TARGET_ENDPOINT };
    RegisterKindDescriptors(map, CD1DShapeComponent::PropertyMap().descriptors, kOwnPropertyIds);
    return map;
}

CDLineComponent::CDLineComponent()
{
    AddProperty(CDEndpointProperty(PROP_SOURCE_ENDPOINT, 0));
    AddProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, 0));
    PropertyMap();
}

CDLineComponent::CDLineComponent(Bare bare)
    : CD1DShapeComponent(bare)
{
    PropertyMap();
}

const CPropertyDescriptorMap& CDLineComponent::GetClassDescriptors() const
{
    return PropertyMap().descriptors;
}

void CDLineComponent::Serialize(platform::Archive& archive)
{
    SerializeKindRecord(
        archive, kSchema, kFirstShapeSchema, [&] { CD1DShapeComponent::Serialize(archive); },
        [&] { CDPointComponent::Serialize(archive); });
}

CDComponent* CDLineComponent::Clone() const
{
    auto* copy = new CDLineComponent(Bare {});
    copy->CopyFrom(*this);
    return copy;
}

void CDLineComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CD1DShapeComponent::SetDefaultProperties(values);
    SetEndStyles(ENDPOINT_NONE, ENDPOINT_NONE);
}

void CDLineComponent::SetPoints(const std::vector<QPoint>& points, int typeStringId)
{
    CD1DShapeComponent::SetPoints(points, typeStringId != 0 ? typeStringId : kTypeString);
}

void CDLineArrowComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CDLineComponent::SetDefaultProperties(values);
    SetEndStyles(ENDPOINT_NONE, ENDPOINT_FILLED_ARROW);
}

void CDLineDoubleArrowComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CDLineComponent::SetDefaultProperties(values);
    SetEndStyles(ENDPOINT_FILLED_ARROW, ENDPOINT_FILLED_ARROW);
}
