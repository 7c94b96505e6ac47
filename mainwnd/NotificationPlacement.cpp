#include "mainwnd/NotificationPlacement.h"

QPoint NotificationPosition(const RectValue& remembered, QSize size, const QRect& workArea)
{
    if (remembered.left != 0 || remembered.top != 0)
        return { remembered.left, remembered.top };
    return { workArea.left() + workArea.width() - size.width(), workArea.top() + workArea.height() - size.height() };
}

QPoint KeepInsideWorkArea(const QRect& popup, const QRect& workArea)
{
    QPoint corner = popup.topLeft();
    // Right and bottom edges compared as exclusive ends, as the work area gives them.
    if (popup.left() < workArea.left())
        corner.setX(workArea.left());
    else if (popup.left() + popup.width() > workArea.left() + workArea.width())
        corner.setX(workArea.left() + workArea.width() - popup.width());
    if (popup.top() < workArea.top())
        corner.setY(workArea.top());
    else if (popup.top() + popup.height() > workArea.top() + workArea.height())
        corner.setY(workArea.top() + workArea.height() - popup.height());
    return corner;
}
