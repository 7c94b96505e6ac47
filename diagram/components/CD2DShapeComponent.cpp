#include "diagram/components/CD2DShapeComponent.h"

#include "diagram/components/CDTransformStack.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/LogicalPainter.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/SaturatingCast.h"

#include "platform/gdi/GdiDc.h"

#include <QPolygon>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 2;
constexpr int kTypeName2DShape = 12503;

Rect Normalized(Rect rect)
{
    NormalizeRect(&rect);
    return rect;
}

QPolygon ToPolygon(const std::vector<QPoint>& points)
{
    return QPolygon(QList<QPoint>(points.begin(), points.end()));
}

} // namespace

const platform::RuntimeClass CD2DShapeComponent::s_runtimeClass("CD2DShapeComponent", kSchema, true,
    &CDPointComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CD2DShapeComponent>);

CD2DShapeComponent::CD2DShapeComponent()
{
    AddShapeProperties();
    InitTextDefaults();
}

CD2DShapeComponent::CD2DShapeComponent(const CD2DShapeComponent& source)
    : CDPointComponent(source)
{ }

const CPropertyDescriptorMap& CD2DShapeComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(
        map, [](CPropertyRegistration& run) { return RegisterShapeProperties(run) && RegisterTextProperties(run); });
}

void CD2DShapeComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema << m_shapeRect.left << m_shapeRect.top << m_shapeRect.right << m_shapeRect.bottom;
        CDPointComponent::Serialize(archive);
        return;
    }
    qint32 version = 0;
    archive >> version;
    if (version >= 2)
        archive >> m_shapeRect.left >> m_shapeRect.top >> m_shapeRect.right >> m_shapeRect.bottom;
    CDPointComponent::Serialize(archive);
    if (version < 2) {
        m_shapeRect = m_vertices.size() < 3
            ? Rect { 0, 0, 100, 100 }
            : Rect { m_vertices[0].x(), m_vertices[0].y(), m_vertices[2].x(), m_vertices[2].y() };
    }
}

CDComponent* CD2DShapeComponent::Clone() const
{
    return new CD2DShapeComponent(*this);
}

int CD2DShapeComponent::Create(const Rect& rect)
{
    SetVertexCount(GetDefaultVertexCount());
    SetCtrlHandlesFrom(nullptr, GetDefaultCtrlCount());
    SetShapeRect(rect);
    return SetTypeNameAndSync(kTypeName2DShape) ? 1 : 0;
}

int CD2DShapeComponent::SetPoints(const std::vector<QPoint>* points)
{
    if (points == nullptr || points->size() <= 2)
        return 0;
    SetVertices(*points);
    SetCtrlHandlesFrom(nullptr, GetDefaultCtrlCount());
    SetShapeRect(GetPointsBounds(points->data(), int(points->size())));
    // The given points win over the defaults the rectangle placed.
    std::copy(points->begin(), points->end(), m_vertices.begin());
    return SetTypeNameAndSync(kTypeName2DShape) ? 1 : 0;
}

void CD2DShapeComponent::SetShapeRect(const Rect& rect)
{
    m_shapeRect = Normalized(rect);
    std::fill(m_vertices.begin(), m_vertices.end(), QPoint());
    switch (m_vertices.size()) {
    case 0:
        break;
    case 1:
        m_vertices[0] = { rect.left, rect.top };
        break;
    case 2:
        m_vertices[0] = { rect.left, rect.top };
        m_vertices[1] = { rect.right, rect.bottom };
        break;
    case 3:
        m_vertices[0] = { rect.left, rect.bottom };
        m_vertices[1] = { rect.left + (rect.right - rect.left) / 2, rect.top };
        m_vertices[2] = { rect.right, rect.bottom };
        break;
    default:
        m_vertices[0] = { rect.left, rect.top };
        m_vertices[1] = { rect.right, rect.top };
        m_vertices[2] = { rect.right, rect.bottom };
        m_vertices[3] = { rect.left, rect.bottom };
        break;
    }
    if (GetDefaultCtrlCount() >= 1)
        SetDefaultCtrlPoints(GetShapeRect());
}

void CD2DShapeComponent::GetFloatPoints(
    const Rect&, std::vector<FloatPoint>* points, const CDTransform* transform) const
{
    points->resize(m_vertices.size());
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const auto x = float(m_vertices[i].x());
        const auto y = float(m_vertices[i].y());
        if (transform == nullptr)
            (*points)[i] = { x, y, 0 };
        else
            (*points)[i] = { x * transform->m11 + y * transform->m21 + transform->dx,
                x * transform->m12 + y * transform->m22 + transform->dy, 0 };
    }
}

void CD2DShapeComponent::BuildOutlineRegion(CDRgn* region, const QPoint* points, int count, const CDTransform*) const
{
    if (region != nullptr && points != nullptr)
        region->SetPolyline(points, count);
}

std::vector<QPoint> CD2DShapeComponent::RoundedOutline(const CDTransform* transform) const
{
    std::vector<FloatPoint> floats;
    GetFloatPoints(GetShapeRect(), &floats, transform);
    std::vector<QPoint> rounded(floats.size());
    for (size_t i = 0; i < floats.size(); ++i)
        rounded[i] = { SaturatingRound(floats[i].x), SaturatingRound(floats[i].y) };
    return rounded;
}

void CD2DShapeComponent::UpdateWorldPoints()
{
    if (m_vertices.size() <= 2)
        return;
    GetFloatPoints(GetShapeRect(), &m_floatPoints, &CDTransformStack::ForThisThread().Top());
    m_world.resize(m_floatPoints.size());
    for (size_t i = 0; i < m_floatPoints.size(); ++i)
        m_world[i] = { SaturatingRound(m_floatPoints[i].x), SaturatingRound(m_floatPoints[i].y) };
}

void CD2DShapeComponent::BuildRegion(CDRgn* region)
{
    if (m_vertices.empty()) {
        CDPointComponent::BuildRegion(region);
        return;
    }
    UpdateWorldPoints();
    BuildOutlineRegion(region, m_world.data(), int(m_world.size()), &CDTransformStack::ForThisThread().Top());
}

CDRgn* CD2DShapeComponent::GetRegionCopy(CDRgn* region) const
{
    region->Clear();
    if (m_vertices.size() <= 2)
        return region;
    const std::vector<QPoint> outline = RoundedOutline(GetTransform());
    BuildOutlineRegion(region, outline.data(), int(outline.size()), GetTransform());
    return region;
}

Rect CD2DShapeComponent::GetTextRect() const
{
    CDTransform world;
    GetOwnWorldTransform(&world);
    TurnUpright(&world);
    const std::vector<QPoint> outline = RoundedOutline(&world);
    return GetPointsBounds(outline.data(), int(outline.size()));
}

void CD2DShapeComponent::OnDraw(CGraphicsContext* context)
{
    if (IsTracking() || IsPlain()) {
        if (context->GetSafeHdc() != nullptr)
            context->GetSafeHdc()->Polygon(m_world.data(), int(m_world.size()));
        return;
    }
    const LogicalPainter painter(context);
    if (painter.Get() == nullptr)
        return;
    const QPolygon outline = ToPolygon(m_world);
    if (const QBrush* brush = context->GetFillBrush()) {
        painter.Get()->setPen(Qt::NoPen);
        painter.Get()->setBrush(*brush);
        painter.Get()->drawPolygon(outline, Qt::WindingFill);
    }
    if (const QPen* pen = context->GetLinePen()) {
        painter.Get()->setPen(*pen);
        painter.Get()->setBrush(Qt::NoBrush);
        painter.Get()->drawPolygon(outline);
    }
}
