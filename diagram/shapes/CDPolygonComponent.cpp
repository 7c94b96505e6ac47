#include "diagram/shapes/CDPolygonComponent.h"

#include "diagram/components/KindRecord.h"

#include "platform/Archive.h"

namespace {

constexpr qint32 kSchema = 2;
// From this schema on the closed shape's record follows.
constexpr quint32 kFirstShapeSchema = 2;

} // namespace

const platform::RuntimeClass CDPolygonComponent::s_runtimeClass("CDPolygonComponent", kSchema, true,
    &CD2DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDPolygonComponent>);

void CDPolygonComponent::Serialize(platform::Archive& archive)
{
    SerializeKindRecord(
        archive, kSchema, kFirstShapeSchema, [&] { CD2DShapeComponent::Serialize(archive); },
        [&] { CDPointComponent::Serialize(archive); });
}

CDComponent* CDPolygonComponent::Clone() const
{
    return new CDPolygonComponent(*this);
}
