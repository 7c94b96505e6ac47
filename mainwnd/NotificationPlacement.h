#pragma once

#include "app/settings/PropValue.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the notification popup goes. Any thread.

// The top-left corner of a popup of `size`: the remembered corner when its left or top
// is not 0, else the bottom-right corner of `workArea`.
[[nodiscard]] QPoint NotificationPosition(const RectValue& remembered, QSize size, const QRect& workArea);

// The top-left corner that keeps a dragged popup inside `workArea`: pushed back right
// or left, then down or up, as needed.
[[nodiscard]] QPoint KeepInsideWorkArea(const QRect& popup, const QRect& workArea);
