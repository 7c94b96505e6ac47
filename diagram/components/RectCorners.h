#pragma once

#include <QPoint>

class CDTransform;

#include <vector>

// What a corner drag of a rectangle leaves.
enum class CornerDrag { Moved = 0, NoWidth = 1, NoHeight = 2, Nothing = 3 };

// Moves corner `index` (0 to 3 clockwise from `a`) of the rectangle spanned by its
// corners 0 (`a`) and 2 (`c`) by `offset`, dragging the neighbouring edges along. The
// corners change only when the result is Moved; any other index moves nothing.
CornerDrag DragRectCorner(QPoint* a, QPoint* c, int index, QPoint offset);

// The four vertices of that rectangle clockwise from `a`; `vertices` holds at least four.
void SetRectCorners(std::vector<QPoint>* vertices, QPoint a, QPoint c);

// The corner drag of a component whose four local vertices stay a rectangle in its own
// space: `offset` is on the drawing and goes through `own` (the component's transform,
// null for none) into that space. Fewer than four vertices or a bad index move nothing.
CornerDrag DragLocalRectCorner(std::vector<QPoint>* vertices, const CDTransform* own, int index, QPoint offset);
