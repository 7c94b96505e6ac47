#pragma once

#include "diagram/core/Rect.h"

#include <QPoint>

#include <vector>

class CDTransform;

// One polygon of a hit region with its normalised bounds: two points make a segment,
// three or more a closed polygon whose last point joins the first. Values; UI thread only.
class CDPolygonRgn
{
public:
    CDPolygonRgn(const QPoint* points, int count);
    // The points mapped through `transform` (copied as they are when it is null).
    CDPolygonRgn(const CDPolygonRgn& other, const CDTransform* transform);

    // 1 when (x, y) hits: a segment tested with a tolerance is a band of half-width
    // `tolerance` along it, without end caps; anything else is tested as it is.
    [[nodiscard]] int HitTest(int tolerance, int x, int y) const;

    [[nodiscard]] const Common::Rect& GetBounds() const { return m_bounds; }
    [[nodiscard]] const std::vector<QPoint>& GetPoints() const { return m_points; }

private:
    void RecomputeBounds();

    Common::Rect m_bounds;
    std::vector<QPoint> m_points;
};

// The outline a component answers mouse hits with: polygons and the union of their
// bounds, (0, 0, 0, 0) when empty. A component holds one by value. UI thread only.
class CDRgn
{
public:
    // One segment per consecutive pair of points (none for fewer than two).
    void SetSegments(const QPoint* points, int count);
    // One closed polygon of all points; fewer than three make segments.
    void SetPolyline(const QPoint* points, int count);
    // A Bezier chain flattened into segments; the bounds also take a handle box around
    // every given point, control points included. Fewer than four points make segments.
    void SetBezier(const QPoint* points, int count);
    // A Bezier chain flattened into one closed polygon; fewer than four points make a polyline.
    void SetClosedBezier(const QPoint* points, int count);
    void Assign(const CDRgn& other);
    // Adds copies of the other region's polygons after this region's.
    void Append(const CDRgn& other);
    // Empties the region: no polygons, bounds (0, 0, 0, 0).
    void Clear();
    // The first polygon's bounds united with every other's; unchanged without polygons.
    void RecomputeBounds();

    // 1 when any polygon is hit, else 0.
    [[nodiscard]] int HitTest(int x, int y, int tolerance) const;
    // The index of the first polygon hit (for a line, the segment), or -1.
    [[nodiscard]] int HitTestIndex(int x, int y, int tolerance) const;
    // Where the line from `inner` toward `outer` leaves the outline, moved `spacing`
    // further toward `outer` without passing it; `inner` when the line crosses nothing.
    [[nodiscard]] QPoint IntersectLine(QPoint inner, QPoint outer, int spacing) const;

    [[nodiscard]] const Common::Rect& GetBounds() const { return m_bounds; }
    [[nodiscard]] const std::vector<CDPolygonRgn>& GetPolygons() const { return m_polygons; }

private:
    void AddPolygon(CDPolygonRgn polygon);

    Common::Rect m_bounds;
    std::vector<CDPolygonRgn> m_polygons;
    // The polygons' own bounds united, kept as they are added, so that appending to a
    // region of many polygons does not unite them all again.
    Common::Rect m_polygonBounds;
};
