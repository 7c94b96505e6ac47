#include "diagram/components/CDRgn.h"

#include "diagram/components/BezierFlattening.h"
#include "diagram/components/CDTransform.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"
#include "diagram/components/SelectionHandleSize.h"

#include "diagram/core/SaturatingCast.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

bool Contains(const Common::Rect& r, int x, int y)
{
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Odd crossings of the ray from (x, y) to the right of `right` with the closed outline.
bool RayCrosses(const QPoint* points, int count, int x, int y, qint64 rayEnd)
{
    const QPoint from(x, y);
    const QPoint to(int(std::clamp<qint64>(rayEnd, x, std::numeric_limits<int>::max())), y);
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
        if (SegmentsIntersect(points[i], points[(i + 1) % count], from, to))
            ++crossings;
    }
    return crossings % 2 == 1;
}

// Rounds (a · b) / c half away from zero; -1 for c = 0, as MulDiv answers.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    return Common::SaturatingRound(double(qint64(a) * b) / double(c));
}

// v + d without leaving the int range.
int Offset(int v, qint64 d)
{
    return Common::SaturatingNarrow(qint64(v) + d);
}

// Moves `from` by `step` toward `target` without passing it.
int StepToward(int from, int step, int target)
{
    const qint64 moved = target >= from ? qint64(from) + step : qint64(from) - step;
    return int(target >= from ? std::min<qint64>(moved, target) : std::max<qint64>(moved, target));
}

} // namespace

CDPolygonRgn::CDPolygonRgn(const QPoint* points, int count)
    : m_points(points, points + std::max(count, 0))
{
    RecomputeBounds();
}

CDPolygonRgn::CDPolygonRgn(const CDPolygonRgn& other, const CDTransform* transform)
    : m_points(other.m_points)
{
    if (transform != nullptr)
        transform->MapPointsInPlace(m_points.data(), int(m_points.size()));
    RecomputeBounds();
}

void CDPolygonRgn::RecomputeBounds()
{
    m_bounds = GetPointsBounds(m_points.data(), int(m_points.size()));
}

int CDPolygonRgn::HitTest(int tolerance, int x, int y) const
{
    const int count = int(m_points.size());
    // A bare segment has no inside; counting its two directions against the ray would
    // answer by which side of the line the point lies on.
    if (count < 2 || (count == 2 && tolerance <= 0))
        return 0;
    const qint64 rayEnd = qint64(m_bounds.right) + std::max(tolerance, 0) + 50;
    if (count == 2 && tolerance > 0) {
        const Common::Rect inflated { Offset(m_bounds.left, -tolerance), Offset(m_bounds.top, -tolerance),
            Offset(m_bounds.right, tolerance), Offset(m_bounds.bottom, tolerance) };
        if (!Contains(inflated, x, y))
            return 0;
        // Turn the segment horizontal, thicken it there and turn the band back.
        const QPoint a = m_points[0];
        const QPoint b = m_points[1];
        CDTransform level;
        level.Rotate(-GetSegmentAngle(a.x(), a.y(), b.x(), b.y()));
        const QPoint la = level.MapPoint(a.x(), a.y());
        const QPoint lb = level.MapPoint(b.x(), b.y());
        std::array<QPoint, 4> band { QPoint(la.x(), Offset(la.y(), -tolerance)),
            QPoint(lb.x(), Offset(lb.y(), -tolerance)), QPoint(lb.x(), Offset(lb.y(), tolerance)),
            QPoint(la.x(), Offset(la.y(), tolerance)) };
        level.InverseMapPointsInPlace(band.data(), int(band.size()));
        return RayCrosses(band.data(), int(band.size()), x, y, rayEnd) ? 1 : 0;
    }
    if (!Contains(m_bounds, x, y))
        return 0;
    return RayCrosses(m_points.data(), count, x, y, rayEnd) ? 1 : 0;
}

void CDRgn::Clear()
{
    m_polygons.clear();
    m_bounds = {};
    m_polygonBounds = {};
}

void CDRgn::AddPolygon(CDPolygonRgn polygon)
{
    m_polygons.push_back(std::move(polygon));
    const Common::Rect& added = m_polygons.back().GetBounds();
    m_polygonBounds = UnionRects(m_polygons.size() == 1 ? added : m_polygonBounds, added);
}

void CDRgn::RecomputeBounds()
{
    if (!m_polygons.empty())
        m_bounds = m_polygonBounds;
}

void CDRgn::SetSegments(const QPoint* points, int count)
{
    Clear();
    if (points == nullptr)
        return;
    for (int i = 0; i + 1 < count; ++i)
        AddPolygon(CDPolygonRgn(points + i, 2));
    RecomputeBounds();
}

void CDRgn::SetPolyline(const QPoint* points, int count)
{
    if (count < 3) {
        SetSegments(points, count);
        return;
    }
    Clear();
    if (points == nullptr)
        return;
    AddPolygon(CDPolygonRgn(points, count));
    RecomputeBounds();
}

void CDRgn::SetBezier(const QPoint* points, int count)
{
    if (count < 4) {
        SetSegments(points, count);
        return;
    }
    const std::vector<QPoint> flat = FlattenBezier(points, count);
    SetSegments(flat.data(), int(flat.size()));
    const QSize handle = SelectionHandleSize();
    const int halfWidth = handle.width() / 2;
    const int halfHeight = handle.height() / 2;
    for (int i = 0; i < count; ++i) {
        const QPoint p = points[i];
        m_bounds = UnionRects(m_bounds,
            { Offset(p.x(), -halfWidth), Offset(p.y(), -halfHeight), Offset(p.x(), halfWidth),
                Offset(p.y(), halfHeight) });
    }
}

void CDRgn::SetClosedBezier(const QPoint* points, int count)
{
    if (count < 4) {
        SetPolyline(points, count);
        return;
    }
    const std::vector<QPoint> flat = FlattenBezier(points, count);
    Clear();
    AddPolygon(CDPolygonRgn(flat.data(), int(flat.size())));
    RecomputeBounds();
}

void CDRgn::Assign(const CDRgn& other)
{
    if (&other == this)
        return;
    m_polygons = other.m_polygons;
    m_polygonBounds = other.m_polygonBounds;
    RecomputeBounds();
}

void CDRgn::Append(const CDRgn& other)
{
    // Copied first: the other region may be this one.
    const std::vector<CDPolygonRgn> added = other.m_polygons;
    for (const CDPolygonRgn& polygon : added)
        AddPolygon(polygon);
    RecomputeBounds();
}

int CDRgn::HitTest(int x, int y, int tolerance) const
{
    return HitTestIndex(x, y, tolerance) >= 0 ? 1 : 0;
}

int CDRgn::HitTestIndex(int x, int y, int tolerance) const
{
    for (size_t i = 0; i < m_polygons.size(); ++i) {
        if (m_polygons[i].HitTest(tolerance, x, y))
            return int(i);
    }
    return -1;
}

QPoint CDRgn::IntersectLine(QPoint p, QPoint q, int spacing) const
{
    if (p == q)
        return p;
    const double px = p.x();
    const double py = p.y();
    const double qx = q.x();
    const double qy = q.y();
    const bool steep = std::abs(qy - py) >= std::abs(qx - px);
    QPoint r = p;
    for (const CDPolygonRgn& polygon : m_polygons) {
        const std::vector<QPoint>& points = polygon.GetPoints();
        const size_t count = points.size();
        if (count < 2)
            continue;
        for (size_t i = 0; i < count; ++i) {
            const QPoint e0 = points[i];
            const QPoint e1 = points[(i + 1) % count];
            if (!SegmentsIntersect(p, q, e0, e1))
                continue;
            const double ex0 = e0.x();
            const double ey0 = e0.y();
            const double ex1 = e1.x();
            const double ey1 = e1.y();
            const double u = ((py - ey1) * (ex1 - ex0) - (ey1 - ey0) * (px - ex1))
                / ((ey1 - ey0) * (qx - px) - (ex1 - ex0) * (qy - py));
            const QPoint crossing(Common::SaturatingTruncate(px + Common::SaturatingTruncate((qx - px) * u + 0.5)),
                Common::SaturatingTruncate(py + Common::SaturatingTruncate((qy - py) * u + 0.5)));
            const bool farther = steep ? (py >= qy ? crossing.y() < r.y() : crossing.y() > r.y())
                                       : (px >= qx ? crossing.x() < r.x() : crossing.x() > r.x());
            if (farther)
                r = crossing;
        }
    }
    if (q.x() < p.x() && qint64(r.x()) - 1 >= q.x())
        r.rx() -= 1;
    if (q.y() < p.y() && qint64(r.y()) - 1 >= q.y())
        r.ry() -= 1;
    if (spacing == 0)
        return r;
    if (p.x() == q.x()) {
        r.setY(StepToward(r.y(), spacing, q.y()));
    } else if (p.y() == q.y()) {
        r.setX(StepToward(r.x(), spacing, q.x()));
    } else {
        // The squares beyond 32 bits: coordinate differences may exceed 16 bits.
        const qint64 ddx = qint64(q.x()) - p.x();
        const qint64 ddy = qint64(q.y()) - p.y();
        const int distance = Common::SaturatingRound(std::sqrt(double(ddx) * double(ddx) + double(ddy) * double(ddy)));
        r.setX(StepToward(r.x(), MulDiv(spacing, int(std::min<qint64>(std::abs(ddx), INT_MAX)), distance), q.x()));
        r.setY(StepToward(r.y(), MulDiv(spacing, int(std::min<qint64>(std::abs(ddy), INT_MAX)), distance), q.y()));
    }
    return r;
}
