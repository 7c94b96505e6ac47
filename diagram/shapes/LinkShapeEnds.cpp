#include "diagram/shapes/LinkShapeEnds.h"

#include "diagram/shapes/CD1DShapeComponent.h"

#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/PropertyIds.h"

namespace {

constexpr int kDefaultSpacing = 4;

// Moves vertex `index` onto the outline of the port's owner toward vertex `neighbour`.
void ClipEnd(CD1DShapeComponent& shape, const CDPortComponent& port, int index, int neighbour, int spacing)
{
    shape.SetVertex(index, GetPerimeterPoint(port, shape.GetVertex(neighbour), spacing));
}

} // namespace

int GetLinkSpacing(const CDComponent& shape)
{
    const CDComponent* link = shape.GetParent();
    // Inherited lookup: a link routes its values to this shape, and keeps its own.
    const CDProperty* spacing = link != nullptr ? link->FindProperty(Common::PROP_LINK_SPACING, true) : nullptr;
    return spacing != nullptr ? spacing->GetInt() : kDefaultSpacing;
}

bool IsPerimeterPort(const CDPortComponent* port)
{
    return port != nullptr && port->GetAttachAtPerimeter() != 0;
}

QPoint GetPerimeterPoint(const CDPortComponent& port, QPoint toward, int spacing)
{
    const CDSymbolComponent* owner = port.GetOwner();
    if (owner == nullptr)
        return port.GetLocation();
    return owner->GetRegion().IntersectLine(port.GetLocation(), toward, spacing);
}

QPoint GetLinkSourcePoint(const CD1DShapeComponent& shape)
{
    return shape.GetVertexCount() < 2 ? QPoint() : shape.GetVertex(0);
}

QPoint GetLinkTargetPoint(const CD1DShapeComponent& shape)
{
    const int count = shape.GetVertexCount();
    return count < 2 ? QPoint() : shape.GetVertex(count - 1);
}

bool UpdateLinkEnds(CD1DShapeComponent& shape, CDPortComponent* source, CDPortComponent* target, int spacing)
{
    const int count = shape.GetVertexCount();
    if (count < 2)
        return false;
    const QPoint first = shape.GetVertex(0);
    const QPoint last = shape.GetVertex(count - 1);
    shape.SetVertex(0, source != nullptr ? source->GetLocation() : first);
    shape.SetVertex(count - 1, target != nullptr ? target->GetLocation() : last);
    if (IsPerimeterPort(source))
        ClipEnd(shape, *source, 0, 1, spacing);
    if (IsPerimeterPort(target))
        ClipEnd(shape, *target, count - 1, count - 2, spacing);
    return shape.GetVertex(0) != first || shape.GetVertex(count - 1) != last;
}

bool ClipLinkEndNear(
    CD1DShapeComponent& shape, int index, CDPortComponent* source, CDPortComponent* target, int spacing)
{
    const int count = shape.GetVertexCount();
    if (count < 2)
        return false;
    const QPoint first = shape.GetVertex(0);
    const QPoint last = shape.GetVertex(count - 1);
    if (index == 1 && IsPerimeterPort(source))
        ClipEnd(shape, *source, 0, 1, spacing);
    if (index == count - 2 && IsPerimeterPort(target))
        ClipEnd(shape, *target, count - 1, count - 2, spacing);
    return shape.GetVertex(0) != first || shape.GetVertex(count - 1) != last;
}
