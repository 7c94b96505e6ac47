#pragma once

#include "app/settings/PropValue.h"

#include <QRect>
#include <QSize>

// Where the detail frames go: pure rectangle rules over stored rectangles and work
// areas, all outer window rectangles. Any thread.

// A stored left, top, right, bottom rectangle as a QRect, sides swapped where right is
// left of left or bottom above top.
[[nodiscard]] QRect NormalizedRect(const RectValue& stored);
[[nodiscard]] RectValue ToRectValue(const QRect& rect);

// The size centred in the work area (integer halving).
[[nodiscard]] QRect CentredIn(QSize size, const QRect& workArea);

// The history frame never placed: 60 average characters by 35 text lines, centred in
// the work area under the cursor and then moved 20 pixels right and down.
[[nodiscard]] QRect DefaultHistoryRect(int averageCharWidth, int textHeight, const QRect& workArea);
