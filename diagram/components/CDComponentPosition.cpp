#include "diagram/components/CDComponentPosition.h"

#include "diagram/components/CDComponent.h"

using platform::Archive;

namespace {

// A point is two 32-bit integers.
constexpr qint64 kPointSize = 8;

void WritePoints(Archive& archive, const std::vector<QPoint>& points)
{
    archive << qint32(points.size());
    for (const QPoint& point : points)
        archive << qint32(point.x()) << qint32(point.y());
}

std::vector<QPoint> ReadPoints(Archive& archive)
{
    qint32 count = 0;
    archive >> count;
    std::vector<QPoint> points;
    if (count <= 0)
        return points;
    archive.CheckCount(count, kPointSize);
    points.resize(size_t(count));
    for (QPoint& point : points) {
        qint32 x = 0;
        qint32 y = 0;
        archive >> x >> y;
        point = QPoint(x, y);
    }
    return points;
}

} // namespace

const platform::RuntimeClass CDComponentPosition::s_runtimeClass(
    "CDComponentPosition", 2, true, nullptr, &platform::RuntimeClass::createInstance<CDComponentPosition>);

void CDComponentPosition::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteObject(m_transform.get());
        archive << qint32(m_bounds.left) << qint32(m_bounds.top) << qint32(m_bounds.right) << qint32(m_bounds.bottom);
        WritePoints(archive, m_vertices);
        WritePoints(archive, m_ctrlPoints);
        return;
    }
    m_transform = CDTransform::ReadOwned(archive);
    archive >> m_bounds.left >> m_bounds.top >> m_bounds.right >> m_bounds.bottom;
    m_vertices.clear();
    m_ctrlPoints.clear();
    m_vertices = ReadPoints(archive);
    m_ctrlPoints = ReadPoints(archive);
}

void CDComponentPosition::SaveChildPositions(const CDComponent& component)
{
    m_childPositions.clear();
    for (const SmartPtr<CDComponent>& child : component.GetChildren().Items())
        m_childPositions[child.Get()] = child->SavePosition();
}

void CDComponentPosition::RestoreTo(CDComponent* component) const
{
    if (component != nullptr)
        component->RestorePosition(this);
}
