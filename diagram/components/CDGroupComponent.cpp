#include "diagram/components/CDGroupComponent.h"

#include "diagram/components/KindRecord.h"

namespace {

constexpr qint32 kGroupSchema = 2;
// From this schema on the symbol's record follows.
constexpr quint32 kFirstSymbolSchema = 2;

} // namespace

const platform::RuntimeClass CDGroupComponent::s_runtimeClass("CDGroupComponent", kGroupSchema, true,
    &CDSymbolComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDGroupComponent>);

void CDGroupComponent::Serialize(platform::Archive& archive)
{
    SerializeKindRecord(
        archive, kGroupSchema, kFirstSymbolSchema, [&] { CDSymbolComponent::Serialize(archive); },
        [&] {
            CDComponent::Serialize(archive);
            SetCanContain(true);
        });
}

CDComponent* CDGroupComponent::Clone() const
{
    return new CDGroupComponent(*this);
}

CDComponent* CDGroupComponent::HitTestChild(void* context, QPoint point)
{
    if (!GetLabels().IsEmpty())
        return GetLabels()[0].Get();
    const std::vector<SmartPtr<CDComponent>>& children = GetChildren().Items();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->GetRegion().HitTest(point.x(), point.y(), 0) == 0)
            continue;
        if (CDComponent* hit = (*it)->HitTestChild(context, point))
            return hit;
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (CDComponent* hit = (*it)->HitTestChild(context, point))
            return hit;
    }
    return nullptr;
}
