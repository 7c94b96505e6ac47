#include "diagram/view/ShapeFeedback.h"

#include "diagram/core/CGDIObject.h"
#include "diagram/core/CGraphicsContext.h"

#include <QRect>

#include <algorithm>

using namespace platform::gdi;

Common::Rect ShapeFeedback::GetBounds() const
{
    if (points.empty())
        return {};
    // A Bezier stays inside the hull of its points.
    const auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    return { minX->x(), minY->y(), maxX->x() + 1, maxY->y() + 1 };
}

void ShapeFeedback::Draw(Common::CGraphicsContext* context) const
{
    GdiDc* dc = context != nullptr ? context->GetSafeHdc() : nullptr;
    if (dc == nullptr || points.empty())
        return;
    const int saved = context->SaveDC();
    const Common::CGDIPen pen(penStyle, 0, RGB(0, 0, 0));
    context->SelectObject(Common::CGDIPen(pen.GetHandle(), false));
    context->SelectStockObject(NULL_BRUSH);
    context->SetROP2(R2_NOTXORPEN);
    context->SetBkMode(TRANSPARENT);
    const Common::Rect box = GetBounds();
    const QRect inclusive(box.left, box.top, box.Width(), box.Height());
    switch (figure) {
    case Figure::Rectangle:
        dc->Rectangle(inclusive);
        break;
    case Figure::Ellipse:
        dc->Ellipse(inclusive);
        break;
    case Figure::Polyline:
        dc->Polyline(points.data(), int(points.size()));
        break;
    case Figure::Bezier:
        dc->PolyBezier(points.data(), int(points.size()));
        break;
    }
    context->RestoreDC(saved);
}
