#include "diagram/components/CDComponent.h"

#include "diagram/components/CDTransformStack.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/SaturatingCast.h"

#include <cmath>
#include <stdexcept>

using Common::Rect;

namespace {

constexpr float kDegreesPerRadian = 57.295776f;

Rect OutlineBounds(const CDComponent& component)
{
    CDRgn outline;
    return component.GetRegionCopy(&outline)->GetBounds();
}

// Scales the matrix by (sx, sy) about `from` and then moves `from` to `to`. Factors of
// exactly 1 leave the elements as they are.
void ScaleAbout(CDTransform* transform, float sx, float sy, QPointF from, QPointF to)
{
    float u = transform->dx - float(from.x());
    float v = transform->dy - float(from.y());
    if (sx != 1 || sy != 1) {
        transform->m11 *= sx;
        transform->m21 *= sx;
        u *= sx;
        transform->m12 *= sy;
        transform->m22 *= sy;
        v *= sy;
    }
    transform->dx = u + float(to.x());
    transform->dy = v + float(to.y());
}

// The ancestors from the parent up to the root.
std::vector<CDComponent*> Ancestors(const CDComponent& component)
{
    std::vector<CDComponent*> ancestors;
    for (CDComponent* parent = component.GetParent(); parent != nullptr; parent = parent->GetParent())
        ancestors.push_back(parent);
    return ancestors;
}

} // namespace

void CDComponent::CopyTransform(const CDTransform& transform)
{
    if (!m_transform)
        m_transform = std::make_unique<CDTransform>();
    *m_transform = transform;
}

void CDComponent::Translate(int dx, int dy)
{
    auto transform = m_transform ? std::make_unique<CDTransform>(*m_transform) : std::make_unique<CDTransform>();
    transform->dx += float(dx);
    transform->dy += float(dy);
    SetTransform(std::move(transform));
    UpdateRegion();
}

bool CDComponent::ConstrainMove(int* dx, int* dy)
{
    Rect moved = GetRegionBounds();
    moved.left += *dx;
    moved.right += *dx;
    moved.top += *dy;
    moved.bottom += *dy;
    const QPoint allowed = ConstrainPosition(moved);
    *dx += allowed.x() - moved.left;
    *dy += allowed.y() - moved.top;
    return true;
}

void CDComponent::Rotate(int angle, float cx, float cy, int width, int height)
{
    auto transform = m_transform ? std::make_unique<CDTransform>(*m_transform) : std::make_unique<CDTransform>();
    transform->RotateAbout(cx, cy, angle, width, height);
    SetTransform(std::move(transform));
    UpdateRegion();
}

void CDComponent::Scale(float sx, float sy, float ax, float ay)
{
    auto transform = m_transform ? std::make_unique<CDTransform>(*m_transform) : std::make_unique<CDTransform>();
    ScaleTransform(transform.get(), sx, sy, ax, ay);
    SetTransform(std::move(transform));
    UpdateRegion();
}

bool CDComponent::ScaleTransform(CDTransform* transform, float sx, float sy, float ax, float ay) const
{
    ScaleAbout(transform, sx, sy, { ax, ay }, { ax, ay });
    return true;
}

void CDComponent::ScaleToSize(QSize size, int handle)
{
    if (size.width() == 0 || size.height() == 0)
        return;
    const Rect outline = OutlineBounds(*this);
    // An outline without width or height has no factor that would reach the size.
    if (outline.Width() == 0 || outline.Height() == 0)
        return;
    const QPointF anchor = GetHandleAnchorF(outline, handle);
    Scale(float(size.width()) / float(outline.Width()), float(size.height()) / float(outline.Height()),
        float(anchor.x()), float(anchor.y()));
}

bool CDComponent::ConstrainScale(float* sx, float* sy, float* ax, float* ay)
{
    const Rect body = GetRegionBounds();
    const auto scaled = [&] {
        CDTransform transform;
        ScaleTransform(&transform, *sx, *sy, *ax, *ay);
        const QPoint topLeft = transform.MapPoint(body.left, body.top);
        const QPoint bottomRight = transform.MapPoint(body.right, body.bottom);
        return Rect { topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y() };
    };
    Rect result = scaled();
    NormalizeRect(&result);
    const QSize allowed = ConstrainSize(result);
    if (allowed != QSize(result.Width(), result.Height())) {
        if (allowed.width() != result.Width())
            *sx = float(allowed.width()) / float(body.Width());
        if (allowed.height() != result.Height())
            *sy = float(allowed.height()) / float(body.Height());
        result = scaled();
    }
    return ConstrainPosition(result) == QPoint(result.left, result.top);
}

bool CDComponent::SetBounds(const Rect& rect)
{
    if (IsEmptyRect(rect))
        return true;
    const Rect outline = OutlineBounds(*this);
    // Without an outline to stretch there is nothing to fit.
    if (outline.Width() == 0 || outline.Height() == 0)
        return true;
    const float sx = float(rect.Width()) / float(outline.Width());
    const float sy = float(rect.Height()) / float(outline.Height());
    auto transform = m_transform ? std::make_unique<CDTransform>(*m_transform) : std::make_unique<CDTransform>();
    ScaleAbout(transform.get(), sx, sy, QPointF(outline.left, outline.top), QPointF(rect.left, rect.top));
    SetTransform(std::move(transform));
    UpdateRegion();
    return true;
}

void CDComponent::MoveTo(int x, int y)
{
    const Rect outline = OutlineBounds(*this);
    Translate(x - outline.left, y - outline.top);
}

void CDComponent::CenterAt(int x, int y)
{
    const Rect outline = OutlineBounds(*this);
    Translate(x - int((qint64(outline.left) + outline.right) / 2), y - int((qint64(outline.top) + outline.bottom) / 2));
}

QPoint CDComponent::ConstrainPosition(const Rect& proposed) const
{
    return { proposed.left, proposed.top };
}

QSize CDComponent::ConstrainSize(const Rect& proposed) const
{
    return { proposed.Width(), proposed.Height() };
}

void CDComponent::PushTransform()
{
    CDTransformStack::ForThisThread().Push(m_transform.get());
}

void CDComponent::PopTransform()
{
    CDTransformStack::ForThisThread().Pop();
}

void CDComponent::PushParentTransforms()
{
    const std::vector<CDComponent*> ancestors = Ancestors(*this);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        (*it)->PushTransform();
}

void CDComponent::PopParentTransforms()
{
    for (CDComponent* ancestor : Ancestors(*this))
        ancestor->PopTransform();
}

void CDComponent::GetWorldTransform(CDTransform* world) const
{
    const std::vector<CDComponent*> ancestors = Ancestors(*this);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        if (const CDTransform* own = (*it)->GetTransform())
            *world = world->Multiply(*own);
    }
}

const CDTransform* CDComponent::GetOwnWorldTransform(CDTransform* world) const
{
    GetWorldTransform(world);
    if (m_transform)
        *world = world->Multiply(*m_transform);
    return m_transform.get();
}

int CDComponent::GetWorldAngle() const
{
    CDTransform world;
    GetOwnWorldTransform(&world);
    // The image of a 1000-unit step along x.
    const float ex = 1000 * world.m11;
    const float ey = 1000 * world.m12;
    float degrees = 0;
    if (ex == 0)
        degrees = ey < 0 ? -90.0f : (ey > 0 ? 90.0f : 0.0f);
    else
        degrees = std::atan(ey / ex) * kDegreesPerRadian + (ex < 0 ? 180.0f : 0.0f);
    return Common::SaturatingRound(degrees * 10);
}

QPointF CDComponent::GetHandlePointF(int index) const
{
    return GetHandleAnchorF(GetRegionBounds(), index);
}

QPoint CDComponent::GetHandlePoint(int index) const
{
    return GetHandleAnchor(GetRegionBounds(), index);
}

QPointF CDComponent::GetExtentHandlePointF(int index) const
{
    return GetHandleAnchorF(m_extent, index);
}

QPoint CDComponent::GetExtentHandlePoint(int index) const
{
    return GetHandleAnchor(m_extent, index);
}

void CDComponent::GetHandles(std::vector<QPoint>* points, quint16 kind) const
{
    constexpr int kAnchors = 8;
    points->clear();
    const Rect* rect = nullptr;
    if ((kind == HANDLE_KIND_SELECTION || kind == HANDLE_KIND_VERTEX) && !m_controlHandleMode)
        rect = &m_bounds;
    else if (kind == HANDLE_KIND_CONTROL_RECT && m_controlHandleMode && !IsEmptyRect(m_controlRect))
        rect = &m_controlRect;
    if (rect == nullptr)
        return;
    for (int index = 0; index < kAnchors; ++index)
        points->push_back(GetHandleAnchor(*rect, index));
}

QPoint CDComponent::GetHandle(int index, quint16 kind) const
{
    std::vector<QPoint> handles;
    GetHandles(&handles, kind);
    if (index < 0 || size_t(index) >= handles.size())
        throw std::invalid_argument("no such handle");
    return handles[size_t(index)];
}

void CDComponent::GetPoints(std::vector<QPoint>* points) const
{
    for (const SmartPtr<CDComponent>& child : m_children.Items()) {
        const size_t first = points->size();
        child->GetPoints(points);
        if (m_transform)
            m_transform->MapPointsInPlace(points->data() + first, int(points->size() - first));
    }
}

bool CDComponent::IsPointInBounds(QPoint point) const
{
    return point.x() >= m_bounds.left && point.x() <= m_bounds.right && point.y() >= m_bounds.top
        && point.y() <= m_bounds.bottom;
}

bool CDComponent::BeginControlHandleMode()
{
    if (IsEmptyRect(m_controlRect))
        m_controlRect = m_bounds;
    SetControlHandleMode(true);
    return true;
}

void CDComponent::EndControlHandleMode()
{
    SetControlHandleMode(false);
}

void CDComponent::SetControlHandleMode(bool on)
{
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->SetTrackingFlag(on);
    m_controlHandleMode = on;
}

void CDComponent::SetControlRect(int left, int top, int right, int bottom)
{
    m_controlRect = { left, top, right, bottom };
    NormalizeRect(&m_controlRect);
}

QPoint CDComponent::SetOrigin(int x, int y)
{
    const qint64 dx = qint64(x) - m_bounds.left;
    const qint64 dy = qint64(y) - m_bounds.top;
    for (const SmartPtr<CDComponent>& child : m_children.Items()) {
        const QPoint origin = child->GetOrigin();
        child->SetOrigin(int(origin.x() + dx), int(origin.y() + dy));
    }
    return CMvcVisualComponent::SetOrigin(x, y);
}

QPoint CDComponent::OffsetBy(int dx, int dy)
{
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        child->OffsetBy(dx, dy);
    return CMvcVisualComponent::OffsetBy(dx, dy);
}
