#include "diagram/shapes/CDCurveLinkShape.h"

#include "diagram/shapes/BezierChain.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include "diagram/components/CDRgn.h"

#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include <QPainter>

namespace {

constexpr quint16 kSchema = 1;
constexpr int kLineTypeString = 12504;

} // namespace

const platform::RuntimeClass CDCurveLinkShape::s_runtimeClass("CDCurveLinkShape", kSchema, true,
    &CDLineLinkShape::s_runtimeClass, &platform::RuntimeClass::createInstance<CDCurveLinkShape>);

void CDCurveLinkShape::SetPoints(const std::vector<QPoint>& points, int typeStringId)
{
    SetVertices(points);
    int orthogonal = 0;
    if (GetIntValue(Common::PROP_ORTHOGONAL, &orthogonal) && orthogonal != 0)
        MakeOrthogonal();
    SetProperty(CDLineProperties(Common::PROP_LINE));
    SetTypeNameAndSync(typeStringId != 0 ? typeStringId : kLineTypeString);
}

std::vector<QPoint> CDCurveLinkShape::GetDrawnCurve() const
{
    const std::vector<QPoint>& world = GetWorldVertices();
    if (world.size() < 2)
        return {};
    return { world.front(), world[1], world[1], world.back() };
}

void CDCurveLinkShape::OnDraw(Common::CGraphicsContext* context)
{
    const std::vector<QPoint> curve = GetDrawnCurve();
    if (curve.empty())
        return;
    if (IsTracking() || IsPlain()) {
        StrokeFlattenedBezier(context, curve.data(), int(curve.size()));
        return;
    }
    const QPen* pen = context->GetLinePen();
    if (pen == nullptr)
        return;
    GdiPlusGraphics graphics(context);
    if (!graphics.IsDrawing())
        return;
    graphics.DrawPath(*pen, BezierPath(curve.data(), int(curve.size()), false));
    DrawEndpoints(*graphics.Painter(), *pen);
}

void CDCurveLinkShape::BuildRegion(CDRgn* region)
{
    UpdateWorldPoints();
    const std::vector<QPoint> curve = GetDrawnCurve();
    if (curve.empty()) {
        CDLineLinkShape::BuildRegion(region);
        return;
    }
    region->SetBezier(curve.data(), int(curve.size()));
    CDRgn segments;
    segments.SetSegments(m_world.data(), int(m_world.size()));
    region->Append(segments);
    AppendEndpointRegions(m_world, *region);
}
