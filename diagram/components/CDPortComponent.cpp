#include "diagram/components/CDPortComponent.h"

#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTransformStack.h"

using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;

} // namespace

const platform::RuntimeClass CDPortComponent::s_runtimeClass("CDPortComponent", kSchema, true,
    &CDPointComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDPortComponent>);

CDPortComponent::CDPortComponent()
{
    SetVertexCount(1);
}

CDPortComponent::CDPortComponent(const CDPortComponent& source)
    : CDPointComponent(source)
    , m_attachAtPerimeter(source.m_attachAtPerimeter)
    , m_color(source.m_color)
{
}

void CDPortComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema << qint32(m_attachAtPerimeter);
    } else {
        qint32 schema = 0;
        archive >> schema >> m_attachAtPerimeter;
    }
    CDPointComponent::Serialize(archive);
}

CDComponent* CDPortComponent::Clone() const
{
    return new CDPortComponent(*this);
}

platform::gdi::COLORREF CDPortComponent::SetColor(platform::gdi::COLORREF color)
{
    const platform::gdi::COLORREF previous = m_color;
    m_color = color;
    return previous;
}

int CDPortComponent::CanConnectTo(CDPortComponent* other)
{
    return m_owner != nullptr ? m_owner->CanConnect(this, other) : 0;
}

CDTransform CDPortComponent::LocationTransform() const
{
    CDTransform world;
    if (m_owner != nullptr)
        m_owner->GetOwnWorldTransform(&world);
    if (const CDTransform* own = GetTransform())
        world = world.Multiply(*own);
    return world;
}

QPoint CDPortComponent::GetLocation() const
{
    const QPoint vertex = m_vertices.empty() ? QPoint() : m_vertices.front();
    return LocationTransform().MapPoint(vertex.x(), vertex.y());
}

void CDPortComponent::SetLocation(QPoint world)
{
    if (m_vertices.empty())
        SetVertexCount(1);
    m_vertices.front() = LocationTransform().InverseMapPoint(world.x(), world.y());
    if (CDTransformStack::ForThisThread().GetDepth() > 0) {
        RebuildRegion();
    } else {
        CDRgn region;
        RecalcRegion(&region, false);
    }
}
