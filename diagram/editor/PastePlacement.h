#pragma once

#include "diagram/core/CCArray_T.h"
#include "diagram/core/Rect.h"

#include <QPoint>
#include <QSizeF>

class CDComponent;
class CDModel;

// Where pasted components go: at the view's paste anchor, and the anchor cascades one grid
// step on after each paste. UI thread only.

// The offset that takes `bounds`' top-left to `anchor`; when the components would move by
// less than 10 units on both axes they move by (10, 10), so a copy never hides its original.
[[nodiscard]] QPoint PasteOffset(QPoint anchor, const Common::Rect& bounds);

// Moves the pasted components and their move dependents (each once) so that their union
// lands at `anchor`, kept inside the canvas; a union larger than the canvas is not moved.
// Answers the union where it now lies.
Common::Rect MovePastedComponents(
    const CDModel& model, QPoint anchor, const Common::CCArray_T<CDComponent*>& components);

// The anchor after a paste: each grid measure in logical units, rounded, added.
[[nodiscard]] QPoint NextPasteAnchor(QPoint anchor, QSizeF gridSpacing);
