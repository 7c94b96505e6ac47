#include "diagram/shapes/TextFrame.h"

#include "diagram/components/CDPointComponent.h"
#include "diagram/components/CDTransform.h"
#include "diagram/components/RectCorners.h"

using Common::Rect;

bool SetTextFrame(CDPointComponent& component, const Rect& rect, Common::CGraphicsContext* context, int typeStringId)
{
    component.SetVertices(
        { { rect.left, rect.top }, { rect.right, rect.top }, { rect.right, rect.bottom }, { rect.left, rect.bottom } });
    component.RecalcFonts(context);
    return component.SetTypeNameAndSync(typeStringId);
}

Rect AutoSizedTextFrame(CDComponent& component, int x, int y, int widthFactor, Common::CGraphicsContext* context)
{
    component.RecalcFonts(context);
    const int lineWidth = component.GetLineWidth();
    Rect padding;
    component.GetTextPadding(&padding, context);
    QSize extent;
    component.GetTextExtent(&extent, context);
    return { x, y, x + widthFactor * (padding.right + padding.left + lineWidth + extent.width()),
        y + padding.bottom + padding.top + extent.height() + lineWidth };
}

int MoveTextFrameCorner(std::vector<QPoint>* vertices, const CDTransform* own, int index, QPoint offset)
{
    // A record may leave fewer than the four corners this writes.
    if (index < 0 || index >= int(vertices->size()) || vertices->size() < 4)
        return int(CornerDrag::Nothing);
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
    return int(result);
}
