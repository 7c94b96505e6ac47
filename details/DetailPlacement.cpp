#include "details/DetailPlacement.h"

#include <algorithm>

QRect NormalizedRect(const RectValue& stored)
{
    const int left = std::min(stored.left, stored.right);
    const int top = std::min(stored.top, stored.bottom);
    const int right = std::max(stored.left, stored.right);
    const int bottom = std::max(stored.top, stored.bottom);
    return QRect(left, top, right - left, bottom - top);
}

RectValue ToRectValue(const QRect& rect)
{
    return { rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height() };
}

QRect CentredIn(QSize size, const QRect& workArea)
{
    return QRect(QPoint(workArea.left() + (workArea.width() - size.width()) / 2,
                     workArea.top() + (workArea.height() - size.height()) / 2),
        size);
}

QRect DefaultHistoryRect(int averageCharWidth, int textHeight, const QRect& workArea)
{
    return CentredIn(QSize(60 * averageCharWidth, 35 * textHeight), workArea).translated(20, 20);
}
