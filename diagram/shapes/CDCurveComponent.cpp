#include "diagram/shapes/CDCurveComponent.h"

#include "diagram/shapes/BezierChain.h"
#include "diagram/shapes/EndpointStyles.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include "diagram/components/CDRgn.h"
#include "diagram/components/KindRecord.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/Archive.h"

#include <QPainter>

using namespace Common;

namespace {

constexpr qint32 kSchema = 2;
constexpr int kTypeString = 12506;
// From this schema on the one-dimensional shape's record follows.
constexpr quint32 kFirstShapeSchema = 2;

} // namespace

const platform::RuntimeClass CDCurveComponent::s_runtimeClass("CDCurveComponent", kSchema, true,
    &CD1DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDCurveComponent>);

CPropertyClassMap<CDComponent>& CDCurveComponent::PropertyMap()
{
    static CPropertyClassMap<CDComponent> map;
    // Line and Shadow again, in the curve's own order after the ends.
    static constexpr int kOwnPropertyIds[] = { PROP_LINE, PROP_SOURCE_ENDPOINT, PROP_TARGET_ENDPOINT, PROP_SHADOW };
    RegisterKindDescriptors(map, CD1DShapeComponent::PropertyMap().descriptors, kOwnPropertyIds);
    return map;
}

CDCurveComponent::CDCurveComponent()
{
    AddProperty(CDEndpointProperty(PROP_SOURCE_ENDPOINT, 0));
    AddProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, 0));
    PropertyMap();
}

CDCurveComponent::CDCurveComponent(Bare bare)
    : CD1DShapeComponent(bare)
{
    PropertyMap();
}

const CPropertyDescriptorMap& CDCurveComponent::GetClassDescriptors() const
{
    return PropertyMap().descriptors;
}

void CDCurveComponent::Serialize(platform::Archive& archive)
{
    SerializeKindRecord(
        archive, kSchema, kFirstShapeSchema, [&] { CD1DShapeComponent::Serialize(archive); },
        [&] { CDPointComponent::Serialize(archive); });
}

CDComponent* CDCurveComponent::Clone() const
{
    auto* copy = new CDCurveComponent(Bare {});
    copy->CopyFrom(*this);
    return copy;
}

void CDCurveComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CD1DShapeComponent::SetDefaultProperties(values);
    SetEndStyles(ENDPOINT_NONE, ENDPOINT_NONE);
}

void CDCurveComponent::SetPoints(const std::vector<QPoint>& points, int typeStringId)
{
    const int whole = WholeBezierCount(int(points.size()));
    if (whole == 0)
        return;
    SetVerticesFrom(points.data(), whole);
    InitShape(typeStringId != 0 ? typeStringId : kTypeString);
}

void CDCurveComponent::UpdateWorldPoints()
{
    CD1DShapeComponent::UpdateWorldPoints();
    m_world.resize(size_t(WholeBezierCount(int(m_world.size()))));
}

void CDCurveComponent::OnDraw(CGraphicsContext* context)
{
    if (IsTracking() || IsPlain()) {
        StrokeFlattenedBezier(context, m_world.data(), int(m_world.size()));
        return;
    }
    const QPen* pen = context->GetLinePen();
    if (pen == nullptr || m_world.empty())
        return;
    GdiPlusGraphics graphics(context);
    if (!graphics.IsDrawing())
        return;
    graphics.DrawPath(*pen, BezierPath(m_world.data(), int(m_world.size()), false));
    DrawEndpoints(*graphics.Painter(), *pen);
}

void CDCurveComponent::BuildRegion(CDRgn* region)
{
    if (m_vertices.empty()) {
        CDPointComponent::BuildRegion(region);
        return;
    }
    UpdateWorldPoints();
    region->SetBezier(m_world.data(), int(m_world.size()));
    const auto* edit = dynamic_cast<const CDEditProperties*>(FindProperty(PROP_EDIT, false));
    if (edit != nullptr && edit->IsVertexEditAllowed()) {
        CDRgn controlPolygon;
        controlPolygon.SetSegments(m_world.data(), int(m_world.size()));
        region->Append(controlPolygon);
    }
    AppendEndpointRegions(m_world, *region);
}

CDRgn* CDCurveComponent::GetRegionCopy(CDRgn* region) const
{
    region->Clear();
    std::vector<QPoint> points(m_vertices.begin(), m_vertices.begin() + WholeBezierCount(GetVertexCount()));
    if (points.empty())
        return region;
    if (const CDTransform* own = GetTransform())
        own->MapPointsInPlace(points.data(), int(points.size()));
    // Open, as drawn.
    region->SetBezier(points.data(), int(points.size()));
    return region;
}
