#include "diagram/components/CDPointComponent.h"

#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDTransformStack.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/PointRecords.h"

#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;
constexpr int kLayerLockedBit = 4;
constexpr int kOutOfRange = 3;

} // namespace

const platform::RuntimeClass CDPointComponent::s_runtimeClass("CDPointComponent", kSchema, true,
    &CDComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDPointComponent>);

CDPointComponent::CDPointComponent(const CDPointComponent& source)
    : CDComponent(source)
    , IODVertices(source)
    , IODCtrlHandles(source)
    , m_vertices(source.m_vertices)
    , m_world(source.m_vertices)
    , m_workPoints(source.m_workPoints)
    , m_floatPoints(source.m_floatPoints)
    , m_ctrlPoints(source.m_ctrlPoints)
{ }

bool CDPointComponent::QueryGuid(const Guid& id, void** facet)
{
    if (id == IID_IODPoints || id == IID_IODVertices)
        return AnswerFacet<IODVertices>(this, facet);
    if (id == IID_IODCtrlHandles)
        return AnswerFacet<IODCtrlHandles>(this, facet);
    return CDComponent::QueryGuid(id, facet);
}

void CDPointComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema;
        WritePointList(archive, m_vertices);
        WritePointList(archive, m_ctrlPoints);
    } else {
        qint32 schema = 0;
        archive >> schema;
        const std::vector<QPoint> vertices = ReadPointList(archive);
        SetVertexCount(int(vertices.size()));
        m_vertices = vertices;
        m_ctrlPoints = ReadPointList(archive);
    }
    CDComponent::Serialize(archive);
}

CDComponent* CDPointComponent::Clone() const
{
    return new CDPointComponent(*this);
}

void CDPointComponent::CopyFrom(const CDComponent& source)
{
    if (&source == this)
        return;
    auto& other = const_cast<CDComponent&>(source);
    if (const IODVertices* vertices = QueryFacet<IODVertices>(&other)) {
        SetVertexCount(vertices->GetVertexCount());
        vertices->CopyVertices(m_vertices.data());
        m_world = m_vertices;
    }
    if (const IODCtrlHandles* handles = QueryFacet<IODCtrlHandles>(&other)) {
        m_ctrlPoints.resize(size_t(std::max(handles->GetCtrlHandleCount(), 0)));
        handles->CopyCtrlHandles(m_ctrlPoints.data());
    }
    CDComponent::CopyFrom(source);
}

void CDPointComponent::SetVertexCount(int count)
{
    const auto size = size_t(std::max(count, 0));
    m_vertices.assign(size, QPoint());
    m_world.assign(size, QPoint());
    m_workPoints.assign(size + 1, QPoint());
    m_floatPoints.assign(size, FloatPoint());
}

bool CDPointComponent::SetTypeNameAndSync(int stringId)
{
    m_world = m_vertices;
    UpdateRegion();
    return SetTypeName(stringId);
}

void CDPointComponent::OffsetVertices(int dx, int dy)
{
    const CDTransform* own = GetTransform();
    for (QPoint& vertex : m_vertices)
        vertex = own == nullptr ? OffsetSaturated(vertex, dx, dy) : MovedInWorld(*own, vertex, dx, dy);
}

void CDPointComponent::UpdateWorldPoints()
{
    m_world = Mapped(CDTransformStack::ForThisThread().Top(), m_vertices);
}

void CDPointComponent::DrawEndpoints(QPainter& graphics, const QPen& pen)
{
    QPen solid(pen);
    solid.setStyle(Qt::SolidLine);
    solid.setCapStyle(Qt::FlatCap);
    solid.setJoinStyle(Qt::MiterJoin);
    DrawSourceEndpoint(graphics, solid);
    DrawTargetEndpoint(graphics, solid);
}

bool CDPointComponent::IsLayerLocked() const
{
    int flags = 0;
    return GetIntValue(PROP_LAYER_FLAGS, &flags) && (flags & kLayerLockedBit) != 0;
}

int CDPointComponent::GetVertices(std::vector<QPoint>* points) const
{
    *points = m_vertices;
    return GetVertexCount();
}

int CDPointComponent::CopyVertices(QPoint* buffer) const
{
    if (buffer != nullptr)
        std::copy(m_vertices.begin(), m_vertices.end(), buffer);
    return GetVertexCount();
}

void CDPointComponent::SetVertices(const std::vector<QPoint>& points)
{
    SetVerticesFrom(points.data(), int(points.size()));
}

void CDPointComponent::SetVerticesFrom(const QPoint* buffer, int count)
{
    SetVertexCount(count);
    if (buffer != nullptr)
        std::copy(buffer, buffer + m_vertices.size(), m_vertices.begin());
}

std::vector<QPoint> CDPointComponent::Mapped(const CDTransform& transform, const std::vector<QPoint>& points)
{
    std::vector<QPoint> mapped(points.size());
    transform.MapPoints(points.data(), mapped.data(), int(points.size()));
    return mapped;
}

CDTransform CDPointComponent::WorldTransform() const
{
    CDTransform world;
    GetOwnWorldTransform(&world);
    return world;
}

QPoint CDPointComponent::MovedInWorld(const CDTransform& world, QPoint point, int dx, int dy)
{
    const QPoint moved = OffsetSaturated(world.MapPoint(point.x(), point.y()), dx, dy);
    return world.InverseMapPoint(moved.x(), moved.y());
}

QPoint CDPointComponent::GetVertex(int index) const
{
    if (index < 0 || index >= GetVertexCount())
        return {};
    const QPoint& vertex = m_vertices[size_t(index)];
    return WorldTransform().MapPoint(vertex.x(), vertex.y());
}

QPoint CDPointComponent::SetVertex(int index, QPoint world)
{
    if (index < 0 || index >= GetVertexCount())
        return {};
    const QPoint previous = GetVertex(index);
    m_vertices[size_t(index)] = WorldTransform().InverseMapPoint(world.x(), world.y());
    return previous;
}

void CDPointComponent::InsertVertex(int index, QPoint world)
{
    if (index < 0 || index > GetVertexCount())
        return;
    const QPoint local = WorldTransform().InverseMapPoint(world.x(), world.y());
    std::vector<QPoint> vertices = m_vertices;
    vertices.insert(vertices.begin() + index, local);
    SetVertices(vertices);
    UpdateRegion();
}

QPoint CDPointComponent::DeleteVertex(int index)
{
    if (index < 0 || index >= GetVertexCount())
        return {};
    const QPoint removed = m_vertices[size_t(index)];
    std::vector<QPoint> vertices = m_vertices;
    vertices.erase(vertices.begin() + index);
    SetVertices(vertices);
    UpdateRegion();
    return removed;
}

int CDPointComponent::MoveVertex(int index, int dx, int dy)
{
    const int result = SetVertexAt(index, dx, dy);
    UpdateRegion();
    return result;
}

int CDPointComponent::SetVertexAt(int index, int dx, int dy)
{
    return MovePointAt(&m_vertices, index, dx, dy);
}

int CDPointComponent::MoveCtrlPoint(int index, int dx, int dy)
{
    const int result = SetCtrlPointAt(index, dx, dy);
    UpdateRegion();
    return result;
}

int CDPointComponent::SetCtrlPointAt(int index, int dx, int dy)
{
    return MovePointAt(&m_ctrlPoints, index, dx, dy);
}

int CDPointComponent::MovePointAt(std::vector<QPoint>* points, int index, int dx, int dy) const
{
    if (index < 0 || size_t(index) >= points->size())
        return kOutOfRange;
    QPoint& point = (*points)[size_t(index)];
    point = MovedInWorld(WorldTransform(), point, dx, dy);
    return 0;
}

int CDPointComponent::GetCtrlHandles(std::vector<QPoint>* points) const
{
    *points = m_ctrlPoints;
    return GetCtrlHandleCount();
}

int CDPointComponent::CopyCtrlHandles(QPoint* buffer) const
{
    if (buffer != nullptr)
        std::copy(m_ctrlPoints.begin(), m_ctrlPoints.end(), buffer);
    return GetCtrlHandleCount();
}

void CDPointComponent::SetCtrlHandlesFrom(const QPoint* buffer, int count)
{
    m_ctrlPoints.assign(size_t(std::max(count, 0)), QPoint());
    if (buffer != nullptr)
        std::copy(buffer, buffer + m_ctrlPoints.size(), m_ctrlPoints.begin());
}

void CDPointComponent::GetHandles(std::vector<QPoint>* points, quint16 kind) const
{
    // The in-place editor stands over the component: nothing to grab.
    if (IsEditingText())
        return;
    if (kind == HANDLE_KIND_VERTEX)
        *points = Mapped(WorldTransform(), m_vertices);
    else if (kind == HANDLE_KIND_CONTROL_POINT)
        *points = Mapped(WorldTransform(), m_ctrlPoints);
    else
        CDComponent::GetHandles(points, kind);
}

void CDPointComponent::GetPoints(std::vector<QPoint>* points) const
{
    const std::vector<QPoint> own = GetTransform() != nullptr ? Mapped(*GetTransform(), m_vertices) : m_vertices;
    points->insert(points->end(), own.begin(), own.end());
    CDComponent::GetPoints(points);
}

void CDPointComponent::BuildRegion(CDRgn* region)
{
    if (m_vertices.empty()) {
        // Nothing left to hit once the last vertex is gone.
        CDComponent::BuildRegion(region);
        return;
    }
    UpdateWorldPoints();
    region->SetPolyline(m_world.data(), int(m_world.size()));
}

CDRgn* CDPointComponent::GetRegionCopy(CDRgn* region) const
{
    region->Clear();
    if (m_vertices.empty())
        return region;
    std::vector<QPoint> closed = GetTransform() != nullptr ? Mapped(*GetTransform(), m_vertices) : m_vertices;
    closed.push_back(closed.front());
    region->SetSegments(closed.data(), int(closed.size()));
    return region;
}

std::unique_ptr<CDComponentPosition> CDPointComponent::SavePosition() const
{
    std::unique_ptr<CDComponentPosition> position = CDComponent::SavePosition();
    position->SetVertices(m_vertices);
    position->SetCtrlPoints(m_ctrlPoints);
    return position;
}

bool CDPointComponent::RestorePosition(const CDComponentPosition* position)
{
    if (position == nullptr)
        return false;
    SetVertices(position->GetVertices());
    if (!position->GetCtrlPoints().empty())
        SetCtrlHandles(position->GetCtrlPoints());
    return CDComponent::RestorePosition(position);
}

void CDPointComponent::PrepareDC(CGraphicsContext* context)
{
    CDComponent::PrepareDC(context);
    UpdateWorldPoints();
}

void CDPointComponent::PrepareShadowDC(CGraphicsContext* context)
{
    CDComponent::PrepareShadowDC(context);
    UpdateWorldPoints();
    if (const auto* shadow = dynamic_cast<const CDShadowProperties*>(FindProperty(PROP_SHADOW, false))) {
        for (QPoint& point : m_world)
            point = OffsetSaturated(point, shadow->GetHorzOffset(), shadow->GetVertOffset());
    }
}

void CDPointComponent::MoveBy(int dx, int dy)
{
    OffsetVertices(dx, dy);
    UpdateRegion();
}

QPoint CDPointComponent::OffsetBy(int dx, int dy)
{
    OffsetVertices(dx, dy);
    UpdateRegion();
    return GetOrigin();
}

QPoint CDPointComponent::SetOrigin(int x, int y)
{
    const QPoint previous = GetOrigin();
    OffsetVertices(SaturatingNarrow(qint64(x) - previous.x()), SaturatingNarrow(qint64(y) - previous.y()));
    UpdateRegion();
    return previous;
}
