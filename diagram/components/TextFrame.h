#pragma once

#include "diagram/core/Rect.h"

namespace Common {
class CGraphicsContext;
}
class CDComponent;
class CDPointComponent;

// The four-vertex frame that text components and text blocks lay their text out in:
// (left, top), (right, top), (right, bottom), (left, bottom) in local coordinates.

// Puts the frame's vertices at `rect` as given (not normalised), takes the context's font
// heights and line widths, then the world points, the region and the type `typeStringId`.
bool SetTextFrame(
    CDPointComponent& component, const Common::Rect& rect, Common::CGraphicsContext* context, int typeStringId);

// The frame that fits the text with its top-left at (x, y): the width is `widthFactor`
// times the paddings, the line width and the text width together; the height is their
// plain sum. Measures with the fonts and line widths of `context`, which must not be null.
[[nodiscard]] Common::Rect AutoSizedTextFrame(
    CDComponent& component, int x, int y, int widthFactor, Common::CGraphicsContext* context);

