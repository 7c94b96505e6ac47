#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/core/CDEditProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"

// The Edit blocks of a component and of its drawing, read together: an action is allowed
// only when both blocks allow it. UI thread only.
namespace editpermissions {

// Sub-ids 1 and 2 of the Edit block.
inline constexpr int kReadOnly = 1;
inline constexpr int kCanSelect = 2;

[[nodiscard]] inline const CDEditProperties* EditBlockOf(const CDComponent* component)
{
    return component != nullptr
        ? dynamic_cast<const CDEditProperties*>(component->FindProperty(Common::PROP_EDIT, false))
        : nullptr;
}

// `allowed` of both blocks; false when either is missing.
template <class Predicate>
[[nodiscard]] bool BothAllow(const CDComponent* component, const CDComponent* drawing, Predicate allowed)
{
    const CDEditProperties* own = EditBlockOf(component);
    const CDEditProperties* drawings = EditBlockOf(drawing);
    return own != nullptr && drawings != nullptr && allowed(*own) && allowed(*drawings);
}

// The component's own ReadOnly flag; false without an Edit block.
[[nodiscard]] inline bool IsReadOnly(const CDComponent* component)
{
    const CDEditProperties* edit = EditBlockOf(component);
    return edit != nullptr && edit->GetFlag(kReadOnly) != 0;
}

[[nodiscard]] inline bool CanSelect(const CDEditProperties& edit)
{
    return edit.GetFlag(kCanSelect) != 0;
}

[[nodiscard]] inline bool MoveAllowed(const CDEditProperties& edit)
{
    return edit.IsMoveAllowed();
}
[[nodiscard]] inline bool RotateAllowed(const CDEditProperties& edit)
{
    return edit.IsRotateAllowed();
}
[[nodiscard]] inline bool ScaleAllowed(const CDEditProperties& edit)
{
    return edit.IsScaleAllowed();
}
[[nodiscard]] inline bool VertexEditAllowed(const CDEditProperties& edit)
{
    return edit.IsVertexEditAllowed();
}

} // namespace editpermissions
