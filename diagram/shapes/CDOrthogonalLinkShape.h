#pragma once

#include "diagram/shapes/CDLineComponent.h"
#include "diagram/shapes/LinkShape.h"

// The connector routed with horizontal and vertical segments: every update of its ends
// routes it afresh, leaving each joined symbol on the side its Attach At Perimeter
// chooses. The record is the line's. Reference-counted; held by its link as child 0.
// UI thread only.
class CDOrthogonalLinkShape : public LinkShape<CDLineComponent>
{
public:
    static const platform::RuntimeClass s_runtimeClass;
    [[nodiscard]] const platform::RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }

    // A line with Orthogonal set.
    CDOrthogonalLinkShape();

    // Routes the whole chain between the ports (either may be null); false under two
    // vertices.
    bool UpdateEndpoints(CDPortComponent* source, CDPortComponent* target) override { return Route(source, target); }
    // The route is rebuilt by the next update, so a dragged vertex changes no end.
    bool UpdateNeighbourVertex(int, CDPortComponent*, CDPortComponent*) override { return false; }

    bool Route(CDPortComponent* source, CDPortComponent* target);
    // The side of its owner the port leaves by, by the owner's Attach At Perimeter and
    // the other port's place; `direction` is left as it is where the setting does not
    // decide, or either port or the owner is missing.
    static void GetExitDirection(const CDPortComponent* port, const CDPortComponent* other, QPoint* direction);

private:
    // The end at `end` (0 or the last vertex) leaves the port's owner: clipped to its
    // outline for a perimeter port, else the direction comes from the owner's box.
    void PlaceRouteEnd(const CDPortComponent& port, int end, QPoint* direction, int spacing);
};
