#include "diagram/editor/TrackingFeedback.h"

#include "diagram/editor/EditorStates.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/model/CDModel.h"
#include "diagram/view/CDViewport.h"
#include "diagram/view/ShapeFeedback.h"

#include "platform/gdi/GdiTypes.h"

#include <algorithm>
#include <utility>

using platform::gdi::PS_DOT;
using platform::gdi::PS_SOLID;

namespace {

bool IsSolidBandState(int state)
{
    return state == STATE_RECT_TOOL_TRACKING || state == STATE_TEXTBOX_TOOL_TRACKING
        || state == STATE_CUSTOM_TOOL_TRACKING;
}

// A line from a point to itself draws nothing, so it is never shown: a gesture that
// draws one where it starts and erases it at its first move stays balanced.
void ToggleLines(CDViewport& view, ShapeFeedback figure)
{
    const auto same = [&figure](const QPoint& point) { return point == figure.points.front(); };
    if (!figure.points.empty() && !std::all_of(figure.points.begin(), figure.points.end(), same))
        view.ToggleShapeFeedback(figure);
}

QPoint ToLogical(CDViewport& view, QPoint device)
{
    view.DPtoLPPoints(&device, 1);
    return device;
}

QPoint ToDevice(CDViewport& view, QPoint logical)
{
    view.LPtoDPPoints(&logical, 1);
    return logical;
}

void ClampToCanvas(CDViewport& view, QPoint* points, int count)
{
    if (const CDModel* model = view.GetDrawing())
        model->ClampPointsToCanvas(nullptr, points, count);
}

QPoint ClampInto(QPoint point, Common::Rect bounds)
{
    NormalizeRect(&bounds);
    return { std::clamp(point.x(), bounds.left, bounds.right), std::clamp(point.y(), bounds.top, bounds.bottom) };
}

// Steps shared by the boxes and the line: the point kept inside `limit` or the canvas,
// the rectangle from the anchor reported, the guides moved; the point back in device pixels.
QPoint TrackBoxPoint(CDViewport& view, QPoint anchor, QPoint point, const CDComponent* limit)
{
    QPoint logical = ToLogical(view, point);
    if (limit != nullptr)
        logical = ClampInto(logical, limit->GetBounds());
    else
        ClampToCanvas(view, &logical, 1);
    view.ReportTrackingRect({ anchor.x(), anchor.y(), logical.x(), logical.y() });
    const QPoint device = ToDevice(view, logical);
    view.DrawNewShapeFeedback(device);
    return device;
}

// The vertices and the point as device points, the point and the last vertex clamped;
// empty before the first vertex.
std::vector<QPoint> TrackVertexPath(CDViewport& view, std::vector<QPoint>& vertices, QPoint point)
{
    QPoint logical = ToLogical(view, point);
    ClampToCanvas(view, &logical, 1);
    if (vertices.empty())
        return {};
    ClampToCanvas(view, &vertices.back(), 1);
    const QPoint device = ToDevice(view, logical);
    view.DrawNewShapeFeedback(device);
    std::vector<QPoint> path = vertices;
    view.LPtoDPPoints(path.data(), int(path.size()));
    path.push_back(device);
    return path;
}

} // namespace

void DrawRubberBand(
    CDViewport& view, QPoint pressPoint, QPoint anchor, QPoint point, int state, const CDComponent* ctrlRectComponent)
{
    const CDComponent* limit = state == STATE_MARQUEE ? ctrlRectComponent : nullptr;
    const QPoint corner = TrackBoxPoint(view, anchor, point, limit);
    view.ToggleShapeFeedback(
        { ShapeFeedback::Figure::Rectangle, IsSolidBandState(state) ? PS_SOLID : PS_DOT, { pressPoint, corner } });
}

void DrawEllipseFeedback(CDViewport& view, QPoint pressPoint, QPoint anchor, QPoint point)
{
    const QPoint corner = TrackBoxPoint(view, anchor, point, nullptr);
    view.ToggleShapeFeedback({ ShapeFeedback::Figure::Ellipse, PS_SOLID, { pressPoint, corner } });
}

void DrawLineFeedback(CDViewport& view, QPoint pressPoint, QPoint anchor, QPoint point)
{
    const QPoint end = TrackBoxPoint(view, anchor, point, nullptr);
    ToggleLines(view, { ShapeFeedback::Figure::Polyline, PS_SOLID, { pressPoint, end } });
}

void DrawPolylineFeedback(CDViewport& view, std::vector<QPoint>& vertices, QPoint point)
{
    ToggleLines(view, { ShapeFeedback::Figure::Polyline, PS_SOLID, TrackVertexPath(view, vertices, point) });
}

void DrawPolygonFeedback(CDViewport& view, std::vector<QPoint>& vertices, QPoint point)
{
    std::vector<QPoint> path = TrackVertexPath(view, vertices, point);
    if (path.empty())
        return;
    if (vertices.size() >= 2)
        path.push_back(path.front());
    ToggleLines(view, { ShapeFeedback::Figure::Polyline, PS_SOLID, std::move(path) });
}

void DrawCurveFeedback(CDViewport& view, std::vector<QPoint>& vertices, QPoint point)
{
    DrawPolylineFeedback(view, vertices, point);
    // Only whole segments: a start point and three points for each.
    const size_t count = vertices.empty() ? 0 : (vertices.size() - 1) / 3 * 3 + 1;
    if (count < 4)
        return;
    std::vector<QPoint> bezier(vertices.begin(), vertices.begin() + count);
    view.LPtoDPPoints(bezier.data(), int(bezier.size()));
    ToggleLines(view, { ShapeFeedback::Figure::Bezier, PS_DOT, std::move(bezier) });
}
