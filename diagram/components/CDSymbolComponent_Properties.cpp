#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/PropertyIds.h"

#include <memory>

using namespace Common;

namespace {

// The CanContain flag's bit in an Edit value's member mask.
constexpr quint32 kCanContainMask = 1u << (PROP_CAN_CONTAIN - PROP_EDIT - 1);

} // namespace

bool CDSymbolComponent::CanContain() const
{
    // The own value: asking through the routing would ask the inner component, which
    // itself depends on this answer.
    const auto* edit = dynamic_cast<const CDEditProperties*>(CDComponent::FindProperty(PROP_EDIT, false));
    return edit != nullptr && edit->GetFlag(PROP_CAN_CONTAIN - PROP_EDIT) != 0;
}

bool CDSymbolComponent::SetCanContain(bool canContain)
{
    const auto* edit = dynamic_cast<const CDEditProperties*>(CDComponent::FindProperty(PROP_CAN_CONTAIN, false));
    if (edit == nullptr)
        return false;
    const std::unique_ptr<CDEditProperties> changed(static_cast<CDEditProperties*>(edit->Clone()));
    changed->SetFlag(PROP_CAN_CONTAIN - PROP_EDIT, canContain ? 1 : 0);
    return CDComponent::SetPropertyValues(*changed, kCanContainMask);
}

void CDSymbolComponent::RestrictChildEdit(CDComponent* child)
{
    CDEditProperties restricted(PROP_EDIT);
    if (const CDProperty* own = child->FindProperty(PROP_EDIT, false))
        restricted.Assign(own, 0xFFFF);
    restricted.SetFlag(PROP_CAN_SELECT - PROP_EDIT, 0);
    child->SetProperty(restricted);
}

CDProperty* CDSymbolComponent::FindProperty(int id, bool inherit) const
{
    const CDComponent* inner = GetInnerComponent();
    if (inner == nullptr)
        return CDComponent::FindProperty(id, inherit);
    if (CDProperty* own = inner->FindProperty(id, false))
        return own;
    return inherit ? CDComponent::FindProperty(id, true) : nullptr;
}

bool CDSymbolComponent::AddProperty(const CDProperty& value)
{
    CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->AddProperty(value) : CDComponent::AddProperty(value);
}

bool CDSymbolComponent::SetPropertyValues(const CDProperty& value, quint32 mask)
{
    CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->SetPropertyValues(value, mask) : CDComponent::SetPropertyValues(value, mask);
}

void CDSymbolComponent::SetProperty(const CDProperty& value)
{
    if (CDComponent* inner = GetInnerComponent())
        inner->SetProperty(value);
    else
        CDComponent::SetProperty(value);
}

bool CDSymbolComponent::RemoveProperty(int id)
{
    CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->RemoveProperty(id) : CDComponent::RemoveProperty(id);
}

void CDSymbolComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    if (CDComponent* inner = GetInnerComponent()) {
        inner->SetDefaultProperties(values);
        return;
    }
    const bool canContain = CanContain();
    CDComponent::SetDefaultProperties(values);
    SetCanContain(canContain);
}

IPropertyContainer* CDSymbolComponent::GetParentPropertyContainer() const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->GetParentPropertyContainer() : CDComponent::GetParentPropertyContainer();
}

int CDSymbolComponent::GetFollowConnection() const
{
    int follow = 0;
    if (const CDProperty* value = FindProperty(PROP_FOLLOW_CONNECTION, true))
        follow = value->GetInt();
    return follow;
}
