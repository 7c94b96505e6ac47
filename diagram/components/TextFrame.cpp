#include "diagram/components/TextFrame.h"

#include "diagram/components/CDPointComponent.h"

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

