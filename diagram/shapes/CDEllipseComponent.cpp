#include "diagram/shapes/CDEllipseComponent.h"

#include "diagram/shapes/BezierChain.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include "diagram/components/KindRecord.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CGraphicsContext.h"

#include "platform/Archive.h"

#include <cmath>

using namespace Common;

namespace {

constexpr qint32 kSchema = 2;
constexpr qint32 kEmptySchema = 1;
// From this schema on the closed shape's record follows.
constexpr quint32 kFirstShapeSchema = 2;
constexpr quint32 kFillStyleMember = 0x2;

} // namespace

const platform::RuntimeClass CDEllipseComponent::s_runtimeClass("CDEllipseComponent", kSchema, true,
    &CD2DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDEllipseComponent>);
const platform::RuntimeClass CDEmptyEllipseComponent::s_runtimeClass("CDEmptyEllipseComponent", kEmptySchema, true,
    &CDEllipseComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDEmptyEllipseComponent>);

void CDEllipseComponent::Serialize(platform::Archive& archive)
{
    SerializeKindRecord(
        archive, kSchema, kFirstShapeSchema, [&] { CD2DShapeComponent::Serialize(archive); },
        [&] {
            CDPointComponent::Serialize(archive);
            // No rectangle in the record: vertices 0 and 2 span it, as the closed shape reads.
            SetShapeRect(m_vertices.size() < 3
                    ? Rect { 0, 0, 100, 100 }
                    : Rect { m_vertices[0].x(), m_vertices[0].y(), m_vertices[2].x(), m_vertices[2].y() });
        });
    if (archive.IsLoading())
        KeepPointCount();
}

CDEllipseComponent::CDEllipseComponent(const CDEllipseComponent& source)
    : CD2DShapeComponent(source)
{
    // The closed shape's copy leaves the rectangle empty; setting it rewrites the vertices
    // and handles, which stay as copied.
    const std::vector<QPoint> vertices = m_vertices;
    const std::vector<QPoint> handles = m_ctrlPoints;
    SetShapeRect(source.GetShapeRect());
    m_vertices = vertices;
    m_ctrlPoints = handles;
}

CDComponent* CDEllipseComponent::Clone() const
{
    return new CDEllipseComponent(*this);
}

int CDEllipseComponent::SetPoints(const std::vector<QPoint>* points)
{
    const int result = CD2DShapeComponent::SetPoints(points);
    if (result != 0 && GetVertexCount() != kPointCount) {
        KeepPointCount();
        UpdateRegion();
    }
    return result;
}

void CDEllipseComponent::KeepPointCount()
{
    if (GetVertexCount() == kPointCount)
        return;
    SetVertexCount(kPointCount);
    SetShapeRect(GetShapeRect());
}

void CDEllipseComponent::GetFloatPoints(
    const Rect& shapeRect, std::vector<FloatPoint>* points, const CDTransform* transform) const
{
    const float rx = float(shapeRect.right - shapeRect.left) / 2;
    const float ry = float(shapeRect.bottom - shapeRect.top) / 2;
    const float cx = float(shapeRect.left) + rx;
    const float cy = float(shapeRect.top) + ry;
    const float s = std::sqrt(2.0f);
    const float k1 = (8 - s) / 6;
    const float k2 = (7 * s - 8) / 6;
    const float ax = rx / s; // the points at 45 degrees
    const float ay = ry / s;
    const float x1 = k1 * rx;
    const float y1 = k1 * ry;
    const float x2 = k2 * rx;
    const float y2 = k2 * ry;
    const float offsets[kPointCount][2] = { { ax, ay }, { x1, y2 }, { x1, -y2 }, { ax, -ay }, { x2, -y1 }, { -x2, -y1 },
        { -ax, -ay }, { -x1, -y2 }, { -x1, y2 }, { -ax, ay }, { -x2, y1 }, { x2, y1 }, { ax, ay } };
    points->resize(kPointCount);
    for (int i = 0; i < kPointCount; ++i) {
        const float x = cx + offsets[i][0];
        const float y = cy + offsets[i][1];
        FloatPoint& point = (*points)[size_t(i)];
        if (transform == nullptr)
            point = { x, y, 0 };
        else
            point = { x * transform->m11 + y * transform->m21 + transform->dx,
                x * transform->m12 + y * transform->m22 + transform->dy, 0 };
    }
}

void CDEllipseComponent::OnDraw(CGraphicsContext* context)
{
    if (IsTracking() || IsPlain()) {
        StrokeFlattenedBezier(context, m_world.data(), int(m_world.size()));
        return;
    }
    GdiPlusGraphics::FillAndStroke(context, BezierPath(m_world.data(), int(m_world.size()), true));
}

void CDEmptyEllipseComponent::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CDEllipseComponent::SetDefaultProperties(values);
    CDFillProperties none;
    none.SetFillStyle(0);
    SetPropertyValues(none, kFillStyleMember);
}
