#include "diagram/shapes/CDClosedCurveComponent.h"

#include "diagram/shapes/BezierChain.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include "diagram/components/KindRecord.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include <QPolygon>

using namespace Common;

namespace {

constexpr qint32 kSchema = 2;
// From this schema on the closed shape's record follows.
constexpr quint32 kFirstShapeSchema = 2;

QPainterPath RegionPath(const CDRgn& region)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const CDPolygonRgn& polygon : region.GetPolygons()) {
        const std::vector<QPoint>& points = polygon.GetPoints();
        if (points.size() < 3)
            continue;
        path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(points.begin(), points.end()))));
        path.closeSubpath();
    }
    return path;
}

} // namespace

const platform::RuntimeClass CDClosedCurveComponent::s_runtimeClass("CDClosedCurveComponent", kSchema, true,
    &CD2DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDClosedCurveComponent>);

void CDClosedCurveComponent::Serialize(platform::Archive& archive)
{
    SerializeKindRecord(
        archive, kSchema, kFirstShapeSchema, [&] { CD2DShapeComponent::Serialize(archive); },
        [&] {
            qint32 unused = 0;
            archive >> unused;
            CDPointComponent::Serialize(archive);
        });
}

CDComponent* CDClosedCurveComponent::Clone() const
{
    return new CDClosedCurveComponent(*this);
}

int CDClosedCurveComponent::SetPoints(const std::vector<QPoint>* points)
{
    const int whole = points != nullptr ? WholeBezierCount(int(points->size())) : 0;
    if (whole == 0)
        return 0;
    const std::vector<QPoint> pieces(points->begin(), points->begin() + whole);
    return CD2DShapeComponent::SetPoints(&pieces);
}

void CDClosedCurveComponent::GetFloatPoints(
    const Rect& shapeRect, std::vector<FloatPoint>* points, const CDTransform* transform) const
{
    CD2DShapeComponent::GetFloatPoints(shapeRect, points, transform);
    points->resize(size_t(WholeBezierCount(int(points->size()))));
}

void CDClosedCurveComponent::BuildOutlineRegion(
    CDRgn* region, const QPoint* points, int count, const CDTransform*) const
{
    if (region == nullptr)
        return;
    if (points == nullptr || count < 4) {
        region->Clear();
        return;
    }
    region->SetPolyline(points, count);
    const auto* edit = dynamic_cast<const CDEditProperties*>(FindProperty(PROP_EDIT, false));
    if ((edit == nullptr || edit->IsVertexEditAllowed()) && !IsLayerLocked() && HasVertexHandles()) {
        CDRgn controlPolygon;
        controlPolygon.SetSegments(points, count);
        region->Append(controlPolygon);
    }
}

CDRgn* CDClosedCurveComponent::GetRegionCopy(CDRgn* region) const
{
    region->Clear();
    std::vector<QPoint> outline = RoundedOutline(GetTransform());
    if (outline.empty())
        return region;
    outline.push_back(outline.front());
    BuildOutlineRegion(region, outline.data(), int(outline.size()), GetTransform());
    return region;
}

void CDClosedCurveComponent::OnDraw(CGraphicsContext* context)
{
    if (IsTracking() || IsPlain()) {
        FillFlattenedBezier(context, m_world.data(), int(m_world.size()));
        return;
    }
    GdiPlusGraphics::FillAndStroke(context, BezierPath(m_world.data(), int(m_world.size()), true));
}

Rect CDClosedCurveComponent::SelectClipRegion(CGraphicsContext* context)
{
    CDRgn own;
    BuildRegion(&own);
    const QPainterPath path
        = context->GetAttribDC() != nullptr && context->GetAttribDC()->IsRecording() ? RegionPath(own) : BezierPath(m_world.data(), int(m_world.size()), true);
    // Nothing to clip to, as for a component without an outline.
    if (path.isEmpty())
        return own.GetBounds();
    if (context->GetSafeHdc() != nullptr)
        context->GetSafeHdc()->SelectClipPath(&path, platform::gdi::RGN_AND);
    if (context->GetAttribDC() != nullptr && context->GetAttribDC() != context->GetSafeHdc())
        context->GetAttribDC()->SelectClipPath(&path, platform::gdi::RGN_AND);
    return own.GetBounds();
}
