#include "diagram/shapes/CD1DShapeComponent.h"

#include "diagram/shapes/CDEndpoint.h"
#include "diagram/shapes/EndpointFactory.h"
#include "diagram/shapes/GdiPlusGraphics.h"
#include "diagram/shapes/OrthogonalRouter.h"

#include "diagram/components/CDRgn.h"
#include "diagram/components/CDTransform.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/KindRecord.h"

#include "diagram/core/CDEndpointProperty.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/PropertyTable.h"
#include "diagram/core/SaturatingCast.h"

#include "platform/Archive.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

using namespace Common;

namespace {

constexpr qint32 kSchema = 2;
constexpr int kTypeString = 12502;
constexpr int kDefaultPad = 50;
constexpr quint32 kAllMembers = 0xFFFF;
constexpr int kOutOfRange = 3;

constexpr int kOwnPropertyIds[]
    = { PROP_LINE, PROP_SHADOW, PROP_ORTHOGONAL, PROP_PAD_LEFT, PROP_PAD_TOP, PROP_PAD_RIGHT, PROP_PAD_BOTTOM };

int Rounded(float value)
{
    return SaturatingRound(double(value));
}

QPoint Moved(QPoint point, int dx, int dy)
{
    return { SaturatingRound(double(point.x()) + dx), SaturatingRound(double(point.y()) + dy) };
}

// A decoration placed on one end of `points`; false when there is none to place.
bool PlaceEnd(CDEndpoint* endpoint, const std::vector<QPoint>& points, bool source, int lineWidth)
{
    if (endpoint == nullptr || points.size() < 2)
        return false;
    const size_t tip = source ? 0 : points.size() - 1;
    const size_t start = source ? 1 : points.size() - 2;
    endpoint->Update(points[start].x(), points[start].y(), points[tip].x(), points[tip].y(), lineWidth);
    return true;
}

// Where a shared decoration stood, to put it back after a copy placed it elsewhere.
struct EndPlacement
{
    CDEndpoint* endpoint;
    QPoint start;
    QPoint tip;
    int length;
    int width;

    explicit EndPlacement(CDEndpoint* placed)
        : endpoint(placed)
        , start(placed ? placed->GetLineStart() : QPoint())
        , tip(placed ? placed->GetTip() : QPoint())
        , length(placed ? placed->GetLength() : 0)
        , width(placed ? placed->GetWidth() : 0)
    { }
    EndPlacement(const EndPlacement&) = delete;
    EndPlacement& operator=(const EndPlacement&) = delete;
    ~EndPlacement()
    {
        if (endpoint == nullptr)
            return;
        endpoint->Update(start.x(), start.y(), tip.x(), tip.y(), 0);
        endpoint->SetSize(length, width);
    }
};

} // namespace

const platform::RuntimeClass CD1DShapeComponent::s_runtimeClass("CD1DShapeComponent", kSchema, true,
    &CDPointComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CD1DShapeComponent>);

void CD1DShapeComponent::RegisterKindDescriptors(
    CPropertyClassMap<CDComponent>& map, const CPropertyDescriptorMap& base, std::span<const int> ids)
{
    RegisterOnce(
        map.registered,
        [&map, &base, ids] {
            if (!MergePropertyDescriptors(base, map.descriptors))
                return false;
            // One run, so the kind's descriptors share each kind of enumeration.
            CPropertyRegistration run(map.descriptors);
            for (const int id : ids) {
                if (!run.Add(id))
                    return false;
            }
            return true;
        },
        [&map] { map.Clear(); });
}

CPropertyClassMap<CDComponent>& CD1DShapeComponent::PropertyMap()
{
    static CPropertyClassMap<CDComponent> map;
    RegisterKindDescriptors(map, CDComponent::PropertyMap().descriptors, kOwnPropertyIds);
    return map;
}

CD1DShapeComponent::CD1DShapeComponent()
{
    AddProperty(CDBoolProperty(PROP_ORTHOGONAL, false));
    AddProperty(CDIntProperty(PROP_PAD_LEFT, kDefaultPad));
    AddProperty(CDIntProperty(PROP_PAD_TOP, kDefaultPad));
    AddProperty(CDIntProperty(PROP_PAD_RIGHT, kDefaultPad));
    AddProperty(CDIntProperty(PROP_PAD_BOTTOM, kDefaultPad));
    PropertyMap();
}

CD1DShapeComponent::CD1DShapeComponent(Bare)
{
    PropertyMap();
}

const CPropertyDescriptorMap& CD1DShapeComponent::GetClassDescriptors() const
{
    return PropertyMap().descriptors;
}

void CD1DShapeComponent::Serialize(platform::Archive& archive)
{
    SerializeAnySchema(archive, kSchema, [&] { CDPointComponent::Serialize(archive); });
}

CDComponent* CD1DShapeComponent::Clone() const
{
    auto* copy = new CD1DShapeComponent(Bare {});
    copy->CopyFrom(*this);
    return copy;
}

void CD1DShapeComponent::SetPoints(const std::vector<QPoint>& points, int typeStringId)
{
    SetVertices(points);
    InitShape(typeStringId != 0 ? typeStringId : kTypeString);
}

void CD1DShapeComponent::InitShape(int typeStringId)
{
    int orthogonal = 0;
    if (GetIntValue(PROP_ORTHOGONAL, &orthogonal) && orthogonal != 0)
        MakeOrthogonal();
    SetProperty(CDLineProperties(PROP_LINE));
    SetProperty(CDShadowProperties(PROP_SHADOW));
    SetTypeNameAndSync(typeStringId);
}

void CD1DShapeComponent::SetSourceEndpoint(int style)
{
    SetEndpointStyle(PROP_SOURCE_ENDPOINT, style);
}

void CD1DShapeComponent::SetTargetEndpoint(int style)
{
    SetEndpointStyle(PROP_TARGET_ENDPOINT, style);
}

void CD1DShapeComponent::SetEndpointStyle(int id, int style)
{
    if (IsClosed() || FindProperty(id, false) == nullptr)
        return;
    const bool known = style >= 0 && style <= CDEndpointProperty::kLastStyle;
    SetPropertyValues(CDEndpointProperty(id, known ? style : 0), kAllMembers);
}

void CD1DShapeComponent::SetEndStyles(int source, int target)
{
    SetProperty(CDEndpointProperty(PROP_SOURCE_ENDPOINT, source));
    SetProperty(CDEndpointProperty(PROP_TARGET_ENDPOINT, target));
}

CDEndpoint* CD1DShapeComponent::GetSourceEndpoint() const
{
    return GetEndpoint(PROP_SOURCE_ENDPOINT);
}

CDEndpoint* CD1DShapeComponent::GetTargetEndpoint() const
{
    return GetEndpoint(PROP_TARGET_ENDPOINT);
}

CDEndpoint* CD1DShapeComponent::GetEndpoint(int id) const
{
    if (IsClosed() || GetVertexCount() < 2)
        return nullptr;
    auto* value = dynamic_cast<CDEndpointProperty*>(FindProperty(id, false));
    return value != nullptr ? GetEndpointObject(*value) : nullptr;
}

QPoint CD1DShapeComponent::PointAtPercent(int percent, int* first, int* second) const
{
    const int count = GetVertexCount();
    *first = 0;
    *second = count < 2 ? 0 : 1;
    if (count < 2 || unsigned(percent) > 100)
        return GetVertex(0);
    qint64 length = 0;
    std::vector<qint64> lengths(size_t(count - 1));
    for (int i = 0; i + 1 < count; ++i) {
        const QPoint& a = m_vertices[size_t(i)];
        const QPoint& b = m_vertices[size_t(i + 1)];
        const double dx = double(b.x()) - a.x();
        const double dy = double(b.y()) - a.y();
        lengths[size_t(i)] = std::llround(std::sqrt(dx * dx + dy * dy));
        length += lengths[size_t(i)];
    }
    const auto target = qint64(std::llround(float(percent) / 100.0f * float(length)));
    qint64 covered = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const qint64 segment = lengths[size_t(i)];
        if (segment > 0 && covered + segment >= target) {
            const qint64 fraction = (target - covered) * 100 / segment;
            const QPoint& a = m_vertices[size_t(i)];
            const QPoint& b = m_vertices[size_t(i + 1)];
            const QPoint local(a.x() + Rounded(float(fraction) * float(qint64(b.x()) - a.x()) / 100.0f),
                a.y() + Rounded(float(fraction) * float(qint64(b.y()) - a.y()) / 100.0f));
            CDTransform world;
            GetOwnWorldTransform(&world);
            *first = i;
            *second = i + 1;
            return world.MapPoint(local.x(), local.y());
        }
        covered += segment;
    }
    return GetVertex(0);
}

bool CD1DShapeComponent::IsOrthogonalPath() const
{
    for (int i = 0; i + 1 < GetVertexCount(); ++i) {
        const QPoint a = GetVertex(i);
        const QPoint b = GetVertex(i + 1);
        if (a.x() != b.x() && a.y() != b.y())
            return false;
    }
    return true;
}

void CD1DShapeComponent::GetExitDirections(QPoint* sourceDirection, QPoint* targetDirection) const
{
    ::GetExitDirections(GetVertex(0), GetVertex(GetVertexCount() - 1), sourceDirection, targetDirection);
}

RoutePads CD1DShapeComponent::GetRoutePads() const
{
    RoutePads pads;
    GetIntValue(PROP_PAD_LEFT, &pads.left);
    GetIntValue(PROP_PAD_TOP, &pads.top);
    GetIntValue(PROP_PAD_RIGHT, &pads.right);
    GetIntValue(PROP_PAD_BOTTOM, &pads.bottom);
    return pads;
}

void CD1DShapeComponent::MakeOrthogonal()
{
    QPoint source;
    QPoint target;
    GetExitDirections(&source, &target);
    SetOrthogonalRoute(source, target);
}

void CD1DShapeComponent::SetOrthogonalRoute(QPoint sourceDirection, QPoint targetDirection)
{
    std::vector<QPoint> route;
    BuildOrthogonalRoute(
        &route, GetVertex(0), GetVertex(GetVertexCount() - 1), sourceDirection, targetDirection, GetRoutePads());
    SetVertexCount(int(route.size()));
    for (int i = 0; i < int(route.size()); ++i)
        SetVertex(i, route[size_t(i)]);
}

void CD1DShapeComponent::MoveVertexInWorld(int index, int dx, int dy)
{
    SetVertex(index, Moved(GetVertex(index), dx, dy));
}

int CD1DShapeComponent::SetVertexAt(int index, int dx, int dy)
{
    const int count = GetVertexCount();
    if (index < 0 || index >= count)
        return kOutOfRange;
    int orthogonal = 0;
    if (!GetIntValue(PROP_ORTHOGONAL, &orthogonal) || orthogonal == 0)
        return CDPointComponent::SetVertexAt(index, dx, dy);

    const QPoint w = GetVertex(index);
    const QPoint p = GetVertex(index - 1);
    const QPoint n = GetVertex(index + 1);
    const QPoint first = GetVertex(0);
    const QPoint last = GetVertex(count - 1);
    // A vertex next to an end keeps the end's segment straight.
    if (index == 1) {
        dx = w.x() == p.x() ? 0 : dx;
        dy = w.y() == p.y() ? 0 : dy;
    }
    if (index == count - 2) {
        dx = w.x() == n.x() ? 0 : dx;
        dy = w.y() == n.y() ? 0 : dy;
    }
    if (index >= 2) {
        int pdx = dx;
        int pdy = dy;
        if (index == count - 1) {
            pdy = last.x() == p.x() ? 0 : pdy;
            pdx = last.y() == p.y() ? 0 : pdx;
        }
        if (index == 2) {
            pdx = first.x() == p.x() ? 0 : pdx;
            pdy = first.y() == p.y() ? 0 : pdy;
        }
        MoveVertexInWorld(index - 1, pdx, pdy);
    }
    if (index + 2 < count) {
        int ndx = dx;
        int ndy = dy;
        if (index + 1 == count - 2) {
            ndx = last.x() == n.x() ? 0 : ndx;
            ndy = last.y() == n.y() ? 0 : ndy;
        }
        if (index == 0) {
            ndy = first.x() == n.x() ? 0 : ndy;
            ndx = first.y() == n.y() ? 0 : ndx;
        }
        MoveVertexInWorld(index + 1, ndx, ndy);
    }
    MoveVertexInWorld(index, dx, dy);
    return 0;
}

void CD1DShapeComponent::OnDraw(CGraphicsContext* context)
{
    const std::vector<QPoint>& points = GetWorldVertices();
    if (points.empty())
        return;
    if (IsTracking() || IsPlain()) {
        context->MoveTo(points.front().x(), points.front().y());
        for (size_t i = 1; i < points.size(); ++i)
            context->LineTo(points[i].x(), points[i].y());
        return;
    }
    const QPen* pen = context->GetLinePen();
    if (pen == nullptr)
        return;
    GdiPlusGraphics graphics(context);
    if (!graphics.IsDrawing())
        return;
    graphics.DrawLines(*pen, QPolygon(points.begin(), points.end()));
    DrawEndpoints(*graphics.Painter(), *pen);
}

void CD1DShapeComponent::DrawSourceEndpoint(QPainter& painter, const QPen& pen)
{
    DrawEnd(true, painter, pen);
}

void CD1DShapeComponent::DrawTargetEndpoint(QPainter& painter, const QPen& pen)
{
    DrawEnd(false, painter, pen);
}

void CD1DShapeComponent::DrawEnd(bool source, QPainter& painter, const QPen& pen) const
{
    CDEndpoint* endpoint = source ? GetSourceEndpoint() : GetTargetEndpoint();
    if (!PlaceEnd(endpoint, GetWorldVertices(), source, GetLineWidth()))
        return;
    GdiPlusGraphics graphics(painter);
    endpoint->Draw(graphics, pen);
}

void CD1DShapeComponent::AppendEndpointRegions(const std::vector<QPoint>& points, CDRgn& region) const
{
    const int lineWidth = GetLineWidth();
    for (const bool source : { true, false }) {
        CDEndpoint* endpoint = source ? GetSourceEndpoint() : GetTargetEndpoint();
        if (!PlaceEnd(endpoint, points, source, lineWidth))
            continue;
        CDRgn outline;
        endpoint->AddToRegion(outline);
        region.Append(outline);
    }
}

void CD1DShapeComponent::BuildRegion(CDRgn* region)
{
    if (m_vertices.empty()) {
        CDPointComponent::BuildRegion(region);
        return;
    }
    UpdateWorldPoints();
    region->SetSegments(m_world.data(), int(m_world.size()));
    AppendEndpointRegions(m_world, *region);
}

CDRgn* CD1DShapeComponent::GetRegionCopy(CDRgn* region) const
{
    region->Clear();
    if (m_vertices.empty())
        return region;
    std::vector<QPoint> points = m_vertices;
    if (const CDTransform* own = GetTransform())
        own->MapPointsInPlace(points.data(), int(points.size()));
    // Open, as drawn: the view takes segment indexes from this copy.
    region->SetSegments(points.data(), int(points.size()));
    const EndPlacement source(GetSourceEndpoint());
    const EndPlacement target(GetTargetEndpoint());
    AppendEndpointRegions(points, *region);
    return region;
}
