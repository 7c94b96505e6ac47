#include "diagram/shapes/BezierChain.h"

#include "diagram/shapes/GdiPlusGraphics.h"

#include "diagram/components/BezierFlattening.h"
#include "diagram/components/CDPointComponent.h"

#include "diagram/core/CGraphicsContext.h"

#include <vector>

int WholeBezierCount(int count)
{
    return count < 4 ? 0 : (count - 1) / 3 * 3 + 1;
}

QPainterPath BezierPath(const QPoint* points, int count, bool closed)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const int whole = WholeBezierCount(count);
    if (whole == 0 || points == nullptr)
        return path;
    path.moveTo(points[0]);
    for (int i = 1; i + 2 < whole; i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (closed)
        path.closeSubpath();
    return path;
}

void StrokeFlattenedBezier(Common::CGraphicsContext* context, const QPoint* points, int count)
{
    const std::vector<QPoint> flat = FlattenBezier(points, WholeBezierCount(count));
    if (flat.empty())
        return;
    context->MoveTo(flat.front().x(), flat.front().y());
    for (size_t i = 1; i < flat.size(); ++i)
        context->LineTo(flat[i].x(), flat[i].y());
}

void FillFlattenedBezier(Common::CGraphicsContext* context, const QPoint* points, int count)
{
    const std::vector<QPoint> flat = FlattenBezier(points, WholeBezierCount(count));
    if (!flat.empty() && context->GetSafeHdc() != nullptr)
        context->GetSafeHdc()->Polygon(flat.data(), int(flat.size()));
}

void DrawOpenBezier(CDPointComponent& shape, Common::CGraphicsContext* context, const QPoint* points, int count)
{
    if (shape.IsTracking() || shape.IsPlain()) {
        StrokeFlattenedBezier(context, points, count);
        return;
    }
    const QPen* pen = context->GetLinePen();
    if (pen == nullptr || count == 0)
        return;
    GdiPlusGraphics graphics(context);
    if (!graphics.IsDrawing())
        return;
    graphics.DrawPath(*pen, BezierPath(points, count, false));
    shape.DrawEndpoints(*graphics.Painter(), *pen);
}
