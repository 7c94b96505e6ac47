#include "diagram/components/RectCorners.h"

#include "diagram/components/CDTransform.h"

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

CornerDrag DragLocalRectCorner(std::vector<QPoint>* vertices, const CDTransform* own, int index, QPoint offset)
{
    // A record may leave fewer than the four corners this writes.
    if (index < 0 || index >= int(vertices->size()) || vertices->size() < 4)
        return CornerDrag::Nothing;
    if (own != nullptr) {
        const QPoint& vertex = (*vertices)[size_t(index)];
        const QPoint moved = own->MapPoint(vertex.x(), vertex.y()) + offset;
        offset = own->InverseMapPoint(moved.x(), moved.y()) - vertex;
    }
    QPoint a = (*vertices)[0];
    QPoint c = (*vertices)[2];
    const CornerDrag result = DragRectCorner(&a, &c, index, offset);
    if (result == CornerDrag::Moved)
        SetRectCorners(vertices, a, c);
    return result;
}
