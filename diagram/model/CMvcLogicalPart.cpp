#include "diagram/model/CMvcLogicalPart.h"

#include "diagram/components/RectFunctions.h"

namespace Common {

bool CMvcLogicalPart::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_ILogCoordinates)
        return AnswerFacet<ILogCoordinates>(this, facet);
    return MvcVisualPart::QueryGuid(id, facet);
}

void CMvcLogicalPart::SetLogicalSize(int cx, int cy)
{
    QSize size(cx, cy);
    LogicalToDeviceSize(size);
    SetSize(size.width(), size.height());
}

void CMvcLogicalPart::InvalidateLogicalRect(const Rect& rect, bool erase, bool updateNow)
{
    if (GetWnd() == nullptr)
        return;
    // The far edges are exclusive; one more unit keeps the last row and column.
    Rect device = rect;
    NormalizeRect(&device);
    device.right += 1;
    device.bottom += 1;
    LPtoDPRect(device);
    NormalizeRect(&device);
    InvalidateDeviceRect(device, erase);
    if (updateNow)
        UpdateWindow();
}

void CMvcLogicalPart::InvalidateVisual(CMvcVisualComponent* visual, bool erase, bool updateNow)
{
    if (visual == nullptr)
        return;
    const Rect area = visual == this ? GetVisibleLogicalRect() : visual->GetBounds();
    InvalidateLogicalRect(area, erase, updateNow);
}

Rect CMvcLogicalPart::GetVisibleLogicalRect()
{
    const QPoint origin = GetLogicalOrigin();
    const QSize size = GetLogicalSize();
    Rect visible { origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height() };
    NormalizeRect(&visible);
    return visible;
}

} // namespace Common
