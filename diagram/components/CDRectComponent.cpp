#include "diagram/components/CDRectComponent.h"

#include "diagram/components/RectCorners.h"

#include "diagram/core/CDFillProperties.h"

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kRectSchema = 2;
constexpr qint32 kEmptyRectSchema = 1;
constexpr quint32 kFillStyleMember = 0x2;

} // namespace

const platform::RuntimeClass CDRectComponent::s_runtimeClass("CDRectComponent", kRectSchema, true,
    &CD2DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDRectComponent>);

const platform::RuntimeClass CDEmptyRectComponent::s_runtimeClass("CDEmptyRectComponent", kEmptyRectSchema, true,
    &CDRectComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDEmptyRectComponent>);

void CDRectComponent::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kRectSchema;
        CD2DShapeComponent::Serialize(archive);
        return;
    }
    qint32 version = 0;
    archive >> version;
    if (version >= 2)
        CD2DShapeComponent::Serialize(archive);
    else
        CDPointComponent::Serialize(archive);
}

CDComponent* CDRectComponent::Clone() const
{
    return new CDRectComponent(*this);
}

int CDRectComponent::SetVertexAt(int index, int dx, int dy)
{
    // A record may leave fewer than the four corners this writes.
    if (index < 0 || index >= GetVertexCount() || GetVertexCount() < 4)
        return int(CornerDrag::Nothing);
    CDTransform world;
    GetOwnWorldTransform(&world);
    QPoint a = world.MapPoint(m_vertices[0].x(), m_vertices[0].y());
    QPoint c = world.MapPoint(m_vertices[2].x(), m_vertices[2].y());
    const CornerDrag result = DragRectCorner(&a, &c, index, { dx, dy });
    if (result == CornerDrag::Moved)
        SetRectCorners(&m_vertices, world.InverseMapPoint(a.x(), a.y()), world.InverseMapPoint(c.x(), c.y()));
    return int(result);
}

CDComponent* CDEmptyRectComponent::Clone() const
{
    return new CDEmptyRectComponent(*this);
}

void CDEmptyRectComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CDComponent::SetDefaultProperties(values);
    CDFillProperties none;
    none.SetFillStyle(0);
    SetPropertyValues(none, kFillStyleMember);
}
