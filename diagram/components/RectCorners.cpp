#include "diagram/components/RectCorners.h"

CornerDrag DragRectCorner(QPoint* a, QPoint* c, int index, QPoint offset)
{
    QPoint movedA = *a;
    QPoint movedC = *c;
    switch (index) {
    case 0:
        movedA += offset;
        break;
    case 1:
        movedC.rx() += offset.x();
        movedA.ry() += offset.y();
        break;
    case 2:
        movedC += offset;
        break;
    case 3:
        movedA.rx() += offset.x();
        movedC.ry() += offset.y();
        break;
    default:
        break;
    }
    if (movedC.x() == movedA.x())
        return movedC.y() != movedA.y() ? CornerDrag::NoWidth : CornerDrag::Nothing;
    if (movedC.y() == movedA.y())
        return CornerDrag::NoHeight;
    *a = movedA;
    *c = movedC;
    return CornerDrag::Moved;
}

void SetRectCorners(std::vector<QPoint>* vertices, QPoint a, QPoint c)
{
    (*vertices)[0] = a;
    (*vertices)[1] = { c.x(), a.y() };
    (*vertices)[2] = c;
    (*vertices)[3] = { a.x(), c.y() };
}
