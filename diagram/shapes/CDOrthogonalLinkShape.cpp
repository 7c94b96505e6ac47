#include "diagram/shapes/CDOrthogonalLinkShape.h"

#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

using Common::Rect;

namespace {

constexpr quint16 kSchema = 1;
// How far around each joined symbol the route keeps clear when the two come close.
constexpr int kClearance = 25;

enum AttachAtPerimeter { kWhole = 0, kHorizontal = 1, kVertical = 2, kLeft = 3, kTop = 4, kRight = 5, kBottom = 6 };

// Bounds read from records may lie anywhere in the int range.
Rect Grown(Rect rect, int by)
{
    using Common::SaturatingNarrow;
    return Rect { SaturatingNarrow(qint64(rect.left) - by), SaturatingNarrow(qint64(rect.top) - by),
        SaturatingNarrow(qint64(rect.right) + by), SaturatingNarrow(qint64(rect.bottom) + by) };
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One unit outside the box along the direction; a zero component keeps that coordinate.
QPoint JustOutside(QPoint point, const Rect& box, QPoint direction)
{
    using Common::SaturatingNarrow;
    if (direction.x() != 0)
        point.setX(SaturatingNarrow(direction.x() < 0 ? qint64(box.left) - 1 : qint64(box.right) + 1));
    if (direction.y() != 0)
        point.setY(SaturatingNarrow(direction.y() < 0 ? qint64(box.top) - 1 : qint64(box.bottom) + 1));
    return point;
}

} // namespace

const platform::RuntimeClass CDOrthogonalLinkShape::s_runtimeClass("CDOrthogonalLinkShape", kSchema, true,
    &CDLineComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDOrthogonalLinkShape>);

CDOrthogonalLinkShape::CDOrthogonalLinkShape()
{
    SetIntValue(Common::PROP_ORTHOGONAL, 1);
}

void CDOrthogonalLinkShape::GetExitDirection(
    const CDPortComponent* port, const CDPortComponent* other, QPoint* direction)
{
    const CDSymbolComponent* owner = port != nullptr ? port->GetOwner() : nullptr;
    if (owner == nullptr || other == nullptr)
        return;
    // Inherited lookup: a symbol routes its values to its inner component.
    const CDProperty* attach = owner->FindProperty(Common::PROP_ATTACH_AT_PERIMETER, true);
    const QPoint here = port->GetLocation();
    const QPoint there = other->GetLocation();
    switch (attach != nullptr ? attach->GetInt() : kWhole) {
    case kHorizontal:
        *direction = here.x() < there.x() ? QPoint(1, 0) : QPoint(-1, 0);
        break;
    case kVertical:
        *direction = here.y() < there.y() ? QPoint(0, 1) : QPoint(0, -1);
        break;
    case kLeft:
        *direction = QPoint(-1, 0);
        break;
    case kTop:
        *direction = QPoint(0, -1);
        break;
    case kRight:
        *direction = QPoint(1, 0);
        break;
    case kBottom:
        *direction = QPoint(0, 1);
        break;
    default:
        break;
    }
}

bool CDOrthogonalLinkShape::Route(CDPortComponent* source, CDPortComponent* target)
{
    const int count = GetVertexCount();
    if (count < 2)
        return false;
    const int spacing = GetLinkSpacing(*this);
    SetVertex(0, source != nullptr ? source->GetLocation() : GetVertex(0));
    SetVertex(count - 1, target != nullptr ? target->GetLocation() : GetVertex(count - 1));

    QPoint sourceDirection;
    QPoint targetDirection;
    GetExitDirections(&sourceDirection, &targetDirection);
    GetExitDirection(source, target, &sourceDirection);
    GetExitDirection(target, source, &targetDirection);

    const CDSymbolComponent* sourceOwner = source != nullptr ? source->GetOwner() : nullptr;
    const CDSymbolComponent* targetOwner = target != nullptr ? target->GetOwner() : nullptr;
    if (sourceOwner != nullptr && targetOwner != nullptr) {
        const Rect sourceBox = Grown(sourceOwner->GetBounds(), kClearance);
        const Rect targetBox = Grown(targetOwner->GetBounds(), kClearance);
        // Symbols this close leave each other sideways, so the route does not run back
        // through either.
        if (sourceBox == targetBox) {
            sourceDirection = sourceDirection.transposed();
        } else if (Overlap(sourceBox, targetBox)) {
            sourceDirection = sourceDirection.transposed();
            targetDirection = -targetDirection.transposed();
        }
    }
    if (sourceOwner != nullptr)
        PlaceRouteEnd(*source, 0, &sourceDirection, spacing);
    if (targetOwner != nullptr)
        PlaceRouteEnd(*target, GetVertexCount() - 1, &targetDirection, spacing);
    SetOrthogonalRoute(sourceDirection, targetDirection);
    return true;
}

void CDOrthogonalLinkShape::PlaceRouteEnd(const CDPortComponent& port, int end, QPoint* direction, int spacing)
{
    const CDSymbolComponent& owner = *port.GetOwner();
    const QPoint location = GetVertex(end);
    if (IsPerimeterPort(&port)) {
        const QPoint outside = JustOutside(location, owner.GetBounds(), *direction);
        SetVertex(end, owner.GetRegion().IntersectLine(location, outside, spacing));
    } else {
        *direction = ::GetExitDirection(location, owner.GetBounds());
    }
}
