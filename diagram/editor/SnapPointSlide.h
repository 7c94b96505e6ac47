#pragma once

#include "diagram/core/Rect.h"

#include <QPoint>

// The offset a dragged snap point at `location` takes for the `wanted` offset while it
// must stay inside its owner's `bounds` (edges included). Outside them it goes from the
// `previous` offset, which kept it inside, one unit at a time toward `wanted`: along the
// axis whose other part may take its new value, else along both at once, as far as it
// stays inside. So a point pulled past an edge stops there and slides along it.
[[nodiscard]] QPoint SlideInside(QPoint location, Common::Rect bounds, QPoint previous, QPoint wanted);
