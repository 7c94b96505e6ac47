#include "diagram/shapes/CDPolyLineComponent.h"

#include "diagram/components/KindRecord.h"

#include "platform/Archive.h"

namespace {

constexpr qint32 kSchema = 1;
constexpr int kTypeString = 12505;

} // namespace

const platform::RuntimeClass CDPolyLineComponent::s_runtimeClass("CDPolyLineComponent", kSchema, true,
    &CDLineComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDPolyLineComponent>);

void CDPolyLineComponent::Serialize(platform::Archive& archive)
{
    SerializeAnySchema(archive, kSchema, [&] { CDLineComponent::Serialize(archive); });
}

CDComponent* CDPolyLineComponent::Clone() const
{
    auto* copy = new CDPolyLineComponent(Bare {});
    copy->CopyFrom(*this);
    return copy;
}

void CDPolyLineComponent::SetPoints(const std::vector<QPoint>& points, int typeStringId)
{
    CDLineComponent::SetPoints(points, typeStringId != 0 ? typeStringId : kTypeString);
}
