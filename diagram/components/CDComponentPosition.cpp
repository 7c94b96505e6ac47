#include "diagram/components/CDComponentPosition.h"

#include "diagram/components/CDComponent.h"
#include "diagram/components/PointRecords.h"

using platform::Archive;

const platform::RuntimeClass CDComponentPosition::s_runtimeClass(
    "CDComponentPosition", 2, true, nullptr, &platform::RuntimeClass::createInstance<CDComponentPosition>);

void CDComponentPosition::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteObject(m_transform.get());
        archive << qint32(m_bounds.left) << qint32(m_bounds.top) << qint32(m_bounds.right) << qint32(m_bounds.bottom);
        WritePointList(archive, m_vertices);
        WritePointList(archive, m_ctrlPoints);
        return;
    }
    m_transform = CDTransform::ReadOwned(archive);
    archive >> m_bounds.left >> m_bounds.top >> m_bounds.right >> m_bounds.bottom;
    m_vertices.clear();
    m_ctrlPoints.clear();
    // Freed first, so a short read leaves no stale points.
    m_vertices = ReadPointList(archive);
    m_ctrlPoints = ReadPointList(archive);
}

void CDComponentPosition::SaveChildPositions(const CDComponent& component)
{
    m_childPositions.clear();
    for (const SmartPtr<CDComponent>& child : component.GetChildren().Items())
        m_childPositions[child.Get()] = child->SavePosition();
}

void CDComponentPosition::SavePartPosition(const CDComponent& part)
{
    m_childPositions[&part] = part.SavePosition();
}

void CDComponentPosition::RestoreTo(CDComponent* component) const
{
    if (component != nullptr)
        component->RestorePosition(this);
}
