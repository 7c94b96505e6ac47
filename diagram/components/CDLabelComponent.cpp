#include "diagram/components/CDLabelComponent.h"

#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/KindRecord.h"

#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include <optional>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;
constexpr int kCenter = 8;
constexpr int IDS_LABEL = 12518;

} // namespace

const platform::RuntimeClass CDLabelComponent::s_runtimeClass("CDLabelComponent", kSchema, true,
    &CDTextComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLabelComponent>);

CDLabelComponent::CDLabelComponent()
{
    AddPlacementValues(0, kCenter);
    SetIntValue(PROP_WORDBREAK, 0);
    SetIntValue(PROP_MULTILINE, 0);
}

CDLabelComponent::CDLabelComponent(int controlPoint)
{
    AddPlacementValues(1, controlPoint);
    SetProperty(CDIntProperty(PROP_CONTROL_POINT, controlPoint));
}

void CDLabelComponent::AddPlacementValues(int enableOrientation, int controlPoint)
{
    AddProperty(CDIntProperty(PROP_ENABLE_ORIENTATION, enableOrientation));
    AddProperty(CDIntProperty(PROP_CONTROL_POINT, controlPoint));
    AddProperty(CDOrientationProperties(PROP_ORIENTATION));
}

bool CDLabelComponent::RegisterProperties(CPropertyRegistration& run)
{
    return RegisterShapeProperties(run) && RegisterTextProperties(run) && run.Add(PROP_ENABLE_ORIENTATION)
        && run.Add(PROP_CONTROL_POINT) && run.Add(PROP_ORIENTATION);
}

const CPropertyDescriptorMap& CDLabelComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(map, &CDLabelComponent::RegisterProperties);
}

void CDLabelComponent::Serialize(Archive& archive)
{
    SerializeAnySchema(archive, kSchema, [&] { CDTextComponent::Serialize(archive); });
}

CDComponent* CDLabelComponent::Clone() const
{
    return new CDLabelComponent(*this);
}

void CDLabelComponent::SetOwner(CDSymbolComponent* owner)
{
    m_owner = owner != nullptr ? owner->GetOwnerLink() : nullptr;
}

bool CDLabelComponent::AutoSize(CGraphicsContext* context)
{
    std::optional<CMemoryGraphicsContext> screen;
    if (context == nullptr)
        context = &screen.emplace();
    return CDTextComponent::AutoSize(0, 0, context) && SetTypeName(IDS_LABEL);
}
