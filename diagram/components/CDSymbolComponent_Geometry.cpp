#include "diagram/components/CDSymbolComponent.h"

#include "diagram/components/CDComponentPosition.h"
#include "diagram/components/CDTransformStack.h"
#include "diagram/components/ComponentIndex.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

#include <algorithm>
#include <cmath>

using namespace Common;

namespace {

constexpr int kShiftOnly = 1;
constexpr int kFixedPosition = 2;
constexpr int kCenterAnchor = 8;
constexpr int kSelectionAnchors = 8;

int Half(qint64 value)
{
    return SaturatingNarrow(value / 2);
}

// The middle of two edges, halves truncated.
int Middle(int a, int b)
{
    return Half(qint64(a) + b);
}

int Constraint(const CDComponent& child, int id)
{
    int value = 0;
    child.GetIntValue(id, &value);
    return value;
}

// A copy of `region` with every polygon mapped through `transform`.
CDRgn Mapped(const CDRgn& region, const CDTransform& transform)
{
    CDRgn mapped;
    for (const CDPolygonRgn& polygon : region.GetPolygons()) {
        std::vector<QPoint> points = polygon.GetPoints();
        transform.MapPointsInPlace(points.data(), int(points.size()));
        CDRgn one;
        if (points.size() == 2)
            one.SetSegments(points.data(), 2);
        else
            one.SetPolyline(points.data(), int(points.size()));
        mapped.Append(one);
    }
    return mapped;
}

// The size of a factor of the linear part along one axis, signed as its diagonal element.
float AxisScale(float diagonal, float other)
{
    const float length = std::hypot(diagonal, other);
    return diagonal < 0 ? -length : length;
}

} // namespace

const CDRgn& CDSymbolComponent::RebuildRegion()
{
    StorePreviousBounds();
    PushTransform();
    m_bodyRegion.Clear();
    BuildRegion(&m_bodyRegion);
    for (const SmartPtr<CDComponent>& child : GetChildren().Items())
        m_bodyRegion.Append(child->RebuildRegion());
    ComponentIndex* portIndex = GetPortIndex();
    for (const SmartPtr<CDPortComponent>& port : m_ports.Items()) {
        if (portIndex != nullptr)
            portIndex->RemoveComponent(port.Get());
        m_bodyRegion.Append(port->RebuildRegion());
        if (portIndex != nullptr)
            portIndex->AddComponent(port.Get());
    }
    m_frameRegion.Assign(m_bodyRegion);
    RecenterCenterPort();
    PopTransform();
    // The labels are the symbol's siblings: rebuilt with the parent's transforms only.
    CDRgn region;
    region.Assign(m_frameRegion);
    for (const SmartPtr<CDLabelComponent>& label : m_labels.Items())
        region.Append(label->RebuildRegion());
    SetRegionAndBounds(region);
    SetExtent(GetOwnRegionBounds());
    return GetRegion();
}

void CDSymbolComponent::RecenterCenterPort()
{
    if (!m_centerPort)
        return;
    const SmartPtr<CDCirclePort> center = m_centerPort;
    ComponentIndex* portIndex = GetPortIndex();
    if (portIndex != nullptr)
        portIndex->RemoveComponent(center.Get());
    center->RebuildRegion();
    const Rect& frame = m_frameRegion.GetBounds();
    const QPoint middle(Middle(frame.left, frame.right), Middle(frame.top, frame.bottom));
    const bool moved = center->GetLocation() != middle;
    if (moved)
        center->SetLocation(middle);
    // Back in the index only at its final place, so that no entry keeps the old one.
    if (portIndex != nullptr)
        portIndex->AddComponent(center.Get());
    if (moved)
        SendConnectionEvent(center.Get(), 0, 0);
}

CDRgn* CDSymbolComponent::RecalcRegion(CDRgn* region, bool notify)
{
    ComponentIndex* index = GetOwnerIndex();
    if (index != nullptr) {
        index->RemoveComponent(this);
        for (const SmartPtr<CDLabelComponent>& label : m_labels.Items())
            index->RemoveComponent(label.Get());
    }
    PushParentTransforms();
    RebuildRegion();
    PopParentTransforms();
    if (notify && GetParent() != nullptr)
        GetParent()->OnChildRegionChanged(this);
    if (index != nullptr) {
        for (const SmartPtr<CDLabelComponent>& label : m_labels.Items())
            index->AddComponent(label.Get());
        index->AddComponent(this);
    }
    region->Assign(GetRegion());
    return region;
}

void CDSymbolComponent::UpdateRegion()
{
    CDRgn region;
    RecalcRegion(&region, true);
    SendConnectionEventAll(0, 1);
}

void CDSymbolComponent::OnChildRegionChanged(CDComponent*)
{
    UpdateRegion();
    UpdateLinksFresh();
}

CDRgn* CDSymbolComponent::GetRegionCopy(CDRgn* region) const
{
    if (const CDComponent* inner = GetInnerComponent())
        return inner->GetRegionCopy(region);
    region->Clear();
    // The children's and ports' outlines in the symbol's own space, rebuilt as such; then
    // rebuilt again where they are, so that their stored regions stay the drawing's.
    const auto rebuildParts = [this](CDRgn* into) {
        for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
            const CDRgn& part = child->RebuildRegion();
            if (into != nullptr)
                into->Append(part);
        }
        for (const SmartPtr<CDPortComponent>& port : m_ports.Items()) {
            const CDRgn& part = port->RebuildRegion();
            if (into != nullptr)
                into->Append(part);
        }
    };
    rebuildParts(region);
    // Inside a pass the pass itself rebuilds them.
    if (CDTransformStack::ForThisThread().GetDepth() == 0) {
        auto* self = const_cast<CDSymbolComponent*>(this);
        self->PushParentTransforms();
        self->PushTransform();
        rebuildParts(nullptr);
        self->PopTransform();
        self->PopParentTransforms();
    }
    if (const CDTransform* transform = GetTransform())
        region->Assign(Mapped(*region, *transform));
    return region;
}

Rect CDSymbolComponent::GetTextBounds() const
{
    Rect bounds;
    for (const SmartPtr<CDComponent>& child : GetChildren().Items())
        bounds = UnionRects(bounds, child->GetTextBounds());
    return bounds;
}

Rect CDSymbolComponent::GetPreviousBounds() const
{
    Rect bounds;
    for (const SmartPtr<CDComponent>& child : GetChildren().Items())
        bounds = UnionRects(bounds, child->GetPreviousBounds());
    return bounds;
}

void CDSymbolComponent::GetHandles(std::vector<QPoint>* points, quint16 kind) const
{
    if (const CDComponent* inner = GetInnerComponent(); inner != nullptr && kind != HANDLE_KIND_SELECTION) {
        inner->GetHandles(points, kind);
        return;
    }
    points->clear();
    if (kind != HANDLE_KIND_SELECTION && kind != HANDLE_KIND_VERTEX)
        return;
    const Rect body = GetOwnRegionBounds();
    for (int index = 0; index < kSelectionAnchors; ++index)
        points->push_back(GetHandleAnchor(body, index));
}

QPoint CDSymbolComponent::GetHandle(int index, quint16 kind) const
{
    if (const CDComponent* inner = GetInnerComponent(); inner != nullptr && kind != HANDLE_KIND_SELECTION)
        return inner->GetHandle(index, kind);
    return CDComponent::GetHandle(index, kind);
}

bool CDSymbolComponent::HasVertexHandles() const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr && inner->HasVertexHandles();
}

QPointF CDSymbolComponent::GetHandlePointF(int index) const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->GetHandlePointF(index) : CDComponent::GetHandlePointF(index);
}

QPoint CDSymbolComponent::GetHandlePoint(int index) const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->GetHandlePoint(index) : CDComponent::GetHandlePoint(index);
}

QPointF CDSymbolComponent::GetExtentHandlePointF(int index) const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->GetExtentHandlePointF(index) : GetHandleAnchorF(GetBounds(), index);
}

QPoint CDSymbolComponent::GetExtentHandlePoint(int index) const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->GetExtentHandlePoint(index) : GetHandleAnchor(GetBounds(), index);
}

void CDSymbolComponent::GetPoints(std::vector<QPoint>* points) const
{
    if (const CDComponent* inner = GetInnerComponent()) {
        inner->GetPoints(points);
        return;
    }
    CDComponent::GetPoints(points);
}

bool CDSymbolComponent::CanInsertVertex() const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr && inner->CanInsertVertex();
}

bool CDSymbolComponent::CanDeleteVertex() const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr && inner->CanDeleteVertex();
}

QPoint CDSymbolComponent::ConstrainPosition(const Rect& proposed) const
{
    const CDComponent* inner = GetInnerComponent();
    return inner != nullptr ? inner->ConstrainPosition(proposed) : CDComponent::ConstrainPosition(proposed);
}

QSize CDSymbolComponent::ConstrainSize(const Rect& proposed) const
{
    if (const CDComponent* inner = GetInnerComponent())
        return inner->ConstrainSize(proposed);
    const Rect body = GetOwnRegionBounds();
    qint64 x = body.left;
    qint64 y = body.top;
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        const Rect& rect = child->GetRegion().GetBounds();
        const int horizontal = Constraint(*child, PROP_HORZ_CONSTRAINT);
        const int vertical = Constraint(*child, PROP_VERT_CONSTRAINT);
        if (IsEmptyRect(rect) || (horizontal == 0 && vertical == 0))
            continue;
        if (horizontal == kShiftOnly)
            x = std::max(x, qint64(body.left) + (qint64(body.right) - rect.left));
        else if (horizontal == kFixedPosition)
            x = std::max(x, qint64(rect.right));
        if (vertical == kShiftOnly)
            y = std::max(y, qint64(body.top) + (qint64(body.bottom) - rect.top));
        else if (vertical == kFixedPosition)
            y = std::max(y, qint64(rect.bottom));
    }
    return { std::max(SaturatingNarrow(x - body.left), proposed.Width()),
        std::max(SaturatingNarrow(y - body.top), proposed.Height()) };
}

void CDSymbolComponent::Scale(float sx, float sy, float cx, float cy)
{
    ScaleLabels(sx, sy, cx, cy);
    if (GetInnerComponent() == nullptr)
        CompensateConstrainedChildren(sx, sy, cx, cy);
    CDComponent::Scale(sx, sy, cx, cy);
}

void CDSymbolComponent::ScaleLabels(float sx, float sy, float cx, float cy)
{
    // A copy: a label that moves may make its owner re-place the list.
    const Labels labels = m_labels;
    for (const SmartPtr<CDLabelComponent>& label : labels.Items()) {
        const Rect bounds = label->GetBounds();
        const int x = Middle(bounds.left, bounds.right);
        const int y = Middle(bounds.top, bounds.bottom);
        const int scaledX = SaturatingRound(double(cx) + (double(x) - cx) * double(sx));
        const int scaledY = SaturatingRound(double(cy) + (double(y) - cy) * double(sy));
        const QSize size = label->GetSize();
        label->SetOrigin(SaturatingNarrow(qint64(scaledX) - size.width() / 2),
            SaturatingNarrow(qint64(scaledY) - size.height() / 2));
    }
}

void CDSymbolComponent::CompensateConstrainedChildren(float sx, float sy, float cx, float cy)
{
    // A factor of 0 has no inverse to scale a child back with.
    if (sx == 0 || sy == 0)
        return;
    CDTransform scale;
    ScaleTransform(&scale, sx, sy, cx, cy);
    const Rect before = GetOwnRegionBounds();
    const QPoint topLeft = scale.MapPoint(before.left, before.top);
    const QPoint bottomRight = scale.MapPoint(before.right, before.bottom);
    Rect after { topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y() };
    NormalizeRect(&after);
    // How far the far edges move: a Shift Only child keeps its distance to them.
    const float dr = float(qint64(after.right) - before.right);
    const float db = float(qint64(after.bottom) - before.bottom);
    // The anchor in the symbol's own units: a child is scaled back about the same point,
    // so it returns to where it was whatever the anchor.
    const CDTransform own = GetTransform() != nullptr ? *GetTransform() : CDTransform();
    const QPointF anchor = own.InverseMapPointF(cx, cy);
    const auto ax = float(anchor.x());
    const auto ay = float(anchor.y());

    CDTransform combined;
    GetOwnWorldTransform(&combined);
    const CDTransform scaled = scale.Multiply(combined);
    const float kx = AxisScale(scaled.m11, scaled.m12);
    const float ky = AxisScale(scaled.m22, scaled.m21);
    if (kx == 0 || ky == 0)
        return;

    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        const int horizontal = Constraint(*child, PROP_HORZ_CONSTRAINT);
        const int vertical = Constraint(*child, PROP_VERT_CONSTRAINT);
        const Rect& rect = child->GetRegion().GetBounds();
        if ((horizontal == 0 && vertical == 0) || IsEmptyRect(rect))
            continue;
        const QPoint local = combined.InverseMapPoint(rect.left, rect.top);
        const float n = float(local.x()) - ax;
        const float p = float(local.y()) - ay;
        float fx = 1;
        float tx = 0;
        if (horizontal == kShiftOnly || horizontal == kFixedPosition) {
            fx = 1 / sx;
            tx = n / sx - n + (horizontal == kShiftOnly ? dr / kx : 0);
        }
        float fy = 1;
        float ty = 0;
        if (vertical == kShiftOnly || vertical == kFixedPosition) {
            fy = 1 / sy;
            ty = p / sy - p + (vertical == kShiftOnly ? db / ky : 0);
        }
        const QPointF corner1 = combined.InverseMapPointF(float(rect.left), float(rect.top));
        const QPointF corner2 = combined.InverseMapPointF(float(rect.right), float(rect.bottom));
        const float lx = float(std::min(corner1.x(), corner2.x()));
        const float ly = float(std::min(corner1.y(), corner2.y()));
        // Scale by (fx, fy) about (lx, ly), then move by (tx, ty).
        const CDTransform back(fx, 0, 0, fy, lx - lx * fx + tx, ly - ly * fy + ty);
        const CDTransform own = child->GetTransform() != nullptr ? *child->GetTransform() : CDTransform();
        child->SetTransform(std::make_unique<CDTransform>(back.Multiply(own)));
    }
}

std::unique_ptr<CDComponentPosition> CDSymbolComponent::SavePosition() const
{
    std::unique_ptr<CDComponentPosition> position = CDComponent::SavePosition();
    if (GetInnerComponent() != nullptr) {
        std::vector<QPoint> points;
        GetVertices(&points);
        position->SetVertices(std::move(points));
        std::vector<QPoint> handles;
        GetCtrlHandles(&handles);
        position->SetCtrlPoints(std::move(handles));
    } else {
        position->SaveChildPositions(*this);
    }
    // Scaling moves the labels too.
    for (const SmartPtr<CDLabelComponent>& label : m_labels.Items())
        position->SavePartPosition(*label);
    return position;
}

bool CDSymbolComponent::RestorePosition(const CDComponentPosition* position)
{
    if (position == nullptr)
        return false;
    const CDComponentPosition::ChildPositions& saved = position->GetChildPositions();
    const auto restore = [&saved](CDComponent* part) {
        if (const auto it = saved.find(part); it != saved.end())
            it->second->RestoreTo(part);
    };
    if (GetInnerComponent() != nullptr) {
        SetVertices(position->GetVertices());
        if (!position->GetCtrlPoints().empty())
            SetCtrlHandles(position->GetCtrlPoints());
    } else {
        for (const SmartPtr<CDComponent>& child : GetChildren().Items())
            restore(child.Get());
    }
    // A copy: a label put back may make its owner re-place the list.
    const Labels labels = m_labels;
    for (const SmartPtr<CDLabelComponent>& label : labels.Items())
        restore(label.Get());
    return CDComponent::RestorePosition(position);
}

int CDSymbolComponent::GetMoveDependents(CCArray_T<CDComponent*>* dependents) const
{
    int added = GetDependents(dependents);
    for (const SmartPtr<CDLabelComponent>& label : m_labels.Items()) {
        if (dependents->Find(label.Get()) < 0) {
            dependents->Add(label.Get());
            ++added;
        }
    }
    return added;
}

QPoint CDSymbolComponent::SetOrigin(int x, int y)
{
    const QPoint previous = GetOrigin();
    const qint64 dx = qint64(x) - previous.x();
    const qint64 dy = qint64(y) - previous.y();
    CDComponent::SetOrigin(x, y);
    for (const SmartPtr<CDPortComponent>& port : m_ports.Items()) {
        const QPoint origin = port->GetOrigin();
        port->SetOrigin(SaturatingNarrow(origin.x() + dx), SaturatingNarrow(origin.y() + dy));
    }
    return previous;
}

QPoint CDSymbolComponent::OffsetBy(int dx, int dy)
{
    const QPoint origin = CDComponent::OffsetBy(dx, dy);
    for (const SmartPtr<CDPortComponent>& port : m_ports.Items())
        port->OffsetBy(dx, dy);
    return origin;
}

void CDSymbolComponent::MoveBy(int dx, int dy)
{
    // The component's own move, without this symbol's SetOrigin, so that each port
    // moves once.
    CDComponent::SetOrigin(GetBounds().left + dx, GetBounds().top + dy);
    for (const SmartPtr<CDPortComponent>& port : m_ports.Items())
        port->MoveBy(dx, dy);
}

QPoint CDSymbolComponent::GetLabelPosition(const CDLabelComponent* label) const
{
    int controlPoint = kCenterAnchor;
    label->GetIntValue(PROP_CONTROL_POINT, &controlPoint);
    int enabled = 0;
    if (label->FindProperty(PROP_ORIENTATION, false) == nullptr
        || !label->GetIntValue(PROP_ENABLE_ORIENTATION, &enabled) || enabled == 0)
        return label->GetOrigin();
    const Rect& frame = m_frameRegion.GetBounds();
    const QSize size = label->GetSize();
    const qint64 w = size.width();
    const qint64 h = size.height();
    const qint64 mx = (qint64(frame.right) - frame.left) / 2 + frame.left;
    const qint64 my = (qint64(frame.bottom) - frame.top) / 2 + frame.top;
    qint64 x = 0;
    qint64 y = 0;
    switch (controlPoint) {
    case 0:
        x = frame.left - w;
        y = frame.top - h;
        break;
    case 1:
        x = mx - w / 2;
        y = frame.top - h;
        break;
    case 2:
        x = frame.right;
        y = frame.top - h;
        break;
    case 3:
        x = frame.right;
        y = my - h / 2;
        break;
    case 4:
        x = frame.right;
        y = frame.bottom;
        break;
    case 5:
        x = mx - w / 2;
        y = frame.bottom;
        break;
    case 6:
        x = frame.left - w;
        y = frame.bottom;
        break;
    case 7:
        x = frame.left - w;
        y = my - h / 2;
        break;
    case 8:
        x = mx - w / 2;
        y = my - h / 2;
        break;
    default:
        break;
    }
    int spacing = 0;
    if (label->GetIntValue(PROP_HORZ_SPACING, &spacing))
        x += spacing;
    spacing = 0;
    if (label->GetIntValue(PROP_VERT_SPACING, &spacing))
        y += spacing;
    return { SaturatingNarrow(x), SaturatingNarrow(y) };
}

void CDSymbolComponent::PlaceLabel(CDLabelComponent*)
{
    ComponentIndex* index = GetOwnerIndex();
    if (index != nullptr)
        index->RemoveComponent(this);
    StorePreviousBounds();
    CDRgn region;
    region.Assign(m_frameRegion);
    for (const SmartPtr<CDLabelComponent>& label : m_labels.Items())
        region.Append(label->GetRegion());
    SetRegionAndBounds(region);
    if (index != nullptr)
        index->AddComponent(this);
}
