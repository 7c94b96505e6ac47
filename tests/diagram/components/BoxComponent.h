#pragma once

#include "diagram/components/CDComponent.h"
#include "diagram/components/CDTransformStack.h"

#include "diagram/core/CGraphicsContext.h"

#include <utility>
#include <vector>

namespace componenttest {

// A kind with an outline of its own: a closed polygon (four corners of a box) or a
// segment, in local coordinates, mapped as the framework asks: through the transform
// stack into drawing coordinates for the hit region, through the own transform for the
// outline copy. It draws its outline with the pass's pen and brush, and counts its region
// builds.
class BoxComponent : public CDComponent
{
public:
    BoxComponent(int left, int top, int right, int bottom)
        : m_points { { left, top }, { right, top }, { right, bottom }, { left, bottom } }
    { }
    static BoxComponent* Segment(QPoint start, QPoint end)
    {
        auto* box = new BoxComponent(0, 0, 0, 0);
        box->m_points = { start, end };
        return box;
    }

    [[nodiscard]] CDComponent* Clone() const override { return new BoxComponent(*this); }

    void BuildRegion(CDRgn* region) override
    {
        ++builds;
        std::vector<QPoint> mapped = m_points;
        CDTransformStack::ForThisThread().Top().MapPointsInPlace(mapped.data(), int(mapped.size()));
        Outline(region, mapped);
        m_ownBounds = region->GetBounds();
    }
    CDRgn* GetRegionCopy(CDRgn* region) const override
    {
        std::vector<QPoint> mapped = m_points;
        if (GetTransform() != nullptr)
            GetTransform()->MapPointsInPlace(mapped.data(), int(mapped.size()));
        Outline(region, mapped);
        return region;
    }
    [[nodiscard]] Common::Rect GetOwnRegionBounds() const override { return m_ownBounds; }
    void OnDraw(Common::CGraphicsContext* context) override
    {
        std::vector<QPoint> mapped = m_points;
        CDTransformStack::ForThisThread().Top().MapPointsInPlace(mapped.data(), int(mapped.size()));
        context->GetSafeHdc()->Polygon(mapped.data(), int(mapped.size()));
        CDComponent::OnDraw(context);
    }
    void GetPoints(std::vector<QPoint>* points) const override
    {
        for (const QPoint& point : m_points)
            points->push_back(GetTransform() != nullptr ? GetTransform()->MapPoint(point.x(), point.y()) : point);
        CDComponent::GetPoints(points);
    }

    // The outline in local coordinates.
    [[nodiscard]] const std::vector<QPoint>& Points() const { return m_points; }
    void SetPoints(std::vector<QPoint> points) { m_points = std::move(points); }

    int builds = 0;

private:
    static void Outline(CDRgn* region, const std::vector<QPoint>& points)
    {
        if (points.size() == 2)
            region->SetSegments(points.data(), 2);
        else
            region->SetPolyline(points.data(), int(points.size()));
    }

    std::vector<QPoint> m_points;
    Common::Rect m_ownBounds;
};

} // namespace componenttest
