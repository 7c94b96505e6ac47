#pragma once

#include <QPoint>

class CD1DShapeComponent;
class CDComponent;
class CDPortComponent;

// How a link shape keeps its ends on the ports its link is joined to, shared by every
// link shape. A perimeter port's end is moved out of its owner: onto the owner's outline
// on the way toward the neighbouring vertex, `spacing` units beyond it.

// The gap the parent link asks for (its Link spacing), 4 without a link or a value.
[[nodiscard]] int GetLinkSpacing(const CDComponent& shape);
// Whether the port sits on its owner's outline rather than at its own location.
[[nodiscard]] bool IsPerimeterPort(const CDPortComponent* port);
// Where the line from the port toward `toward` leaves its owner's outline, `spacing`
// further on; the port's location when it has no owner.
[[nodiscard]] QPoint GetPerimeterPoint(const CDPortComponent& port, QPoint toward, int spacing);

// The first (last) vertex on the drawing; (0, 0) with fewer than two vertices.
[[nodiscard]] QPoint GetLinkSourcePoint(const CD1DShapeComponent& shape);
[[nodiscard]] QPoint GetLinkTargetPoint(const CD1DShapeComponent& shape);
// The end vertices onto the ports (a null port keeps its end), then a perimeter port's
// end onto its owner's outline; whether an end vertex moved. Nothing under two vertices.
bool UpdateLinkEnds(CD1DShapeComponent& shape, CDPortComponent* source, CDPortComponent* target, int spacing);
// After vertex `index` moved: vertex 0 is clipped again when `index` is 1 and the source
// is a perimeter port, the last vertex when `index` is the one before it and the target
// is; whether an end vertex moved.
bool ClipLinkEndNear(
    CD1DShapeComponent& shape, int index, CDPortComponent* source, CDPortComponent* target, int spacing);
