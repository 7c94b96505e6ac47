#include "diagram/shapes/CDArrowComponent.h"

#include "diagram/shapes/GdiPlusGraphics.h"

#include "diagram/components/CDRgn.h"
#include "diagram/components/CDTransformStack.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/components/KindRecord.h"
#include "diagram/components/PointRecords.h"

#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CDLineProperties.h"
#include "diagram/core/CDShadowProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

#include "platform/Archive.h"
#include "platform/gdi/GdiDc.h"

#include <QPainterPath>
#include <QPolygon>

using namespace Common;

namespace {

constexpr qint32 kSchema = 1;
constexpr int kTypeString = 12511;
constexpr int kHandleCount = 3;
constexpr int kOutOfRange = 3;

// Handles and coordinates come from records too: sums stay within the int range.
int Plus(int a, int b)
{
    return SaturatingNarrow(qint64(a) + b);
}

int Minus(int a, int b)
{
    return SaturatingNarrow(qint64(a) - b);
}

} // namespace

const platform::RuntimeClass CDArrowComponent::s_runtimeClass("CDArrowComponent", kSchema, true,
    &CD1DShapeComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDArrowComponent>);

CPropertyClassMap<CDComponent>& CDArrowComponent::PropertyMap()
{
    static CPropertyClassMap<CDComponent> map;
    static constexpr int kOwnPropertyIds[] = { PROP_FILL };
    RegisterKindDescriptors(map, CD1DShapeComponent::PropertyMap().descriptors, kOwnPropertyIds);
    return map;
}

CDArrowComponent::CDArrowComponent()
{
    AddShapeProperties();
    PropertyMap();
}

CDArrowComponent::CDArrowComponent(Bare bare)
    : CD1DShapeComponent(bare)
{
    PropertyMap();
}

const CPropertyDescriptorMap& CDArrowComponent::GetClassDescriptors() const
{
    return PropertyMap().descriptors;
}

void CDArrowComponent::Serialize(platform::Archive& archive)
{
    SerializeAnySchema(archive, kSchema, [&] {
        if (archive.IsStoring()) {
            WritePointList(archive, m_outline);
        } else {
            m_outline = ReadPointList(archive);
            if (m_outline.size() > size_t(kOutlinePointCount))
                m_outline.resize(kOutlinePointCount);
        }
        CD1DShapeComponent::Serialize(archive);
    });
}

CDComponent* CDArrowComponent::Clone() const
{
    auto* copy = new CDArrowComponent(Bare {});
    copy->CopyFrom(*this);
    copy->m_outline = m_outline;
    return copy;
}

void CDArrowComponent::SetPoints(const std::vector<QPoint>& points, int typeStringId)
{
    SetVertices(points);
    m_outline.assign(kOutlinePointCount, QPoint());
    int orthogonal = 0;
    if (GetIntValue(PROP_ORTHOGONAL, &orthogonal) && orthogonal != 0)
        MakeOrthogonal();
    SetProperty(CDLineProperties(PROP_LINE));
    SetProperty(CDFillProperties(PROP_FILL));
    SetCtrlHandles({ { 40, 20 }, { 40, 40 }, { 0, 20 } });
    SetTypeNameAndSync(typeStringId != 0 ? typeStringId : kTypeString);
}

QPoint CDArrowComponent::Handle(int index) const
{
    return index < GetCtrlHandleCount() ? m_ctrlPoints[size_t(index)] : QPoint();
}

CDArrowComponent::Frame CDArrowComponent::GetFrame() const
{
    Frame frame;
    const QPoint first = m_vertices.front();
    const QPoint last = m_vertices.back();
    frame.rotation.Rotate(-GetSegmentAngle(first.x(), first.y(), last.x(), last.y()));
    frame.tail = frame.rotation.MapPoint(first.x(), first.y());
    frame.tip = frame.rotation.MapPoint(last.x(), last.y());
    return frame;
}

std::array<QPoint, 3> CDArrowComponent::HandlesInFrame(const Frame& frame) const
{
    const QPoint head = Handle(0);
    const QPoint barb = Handle(1);
    const QPoint tail = Handle(2);
    const int g = frame.tail.y();
    return { QPoint(Minus(frame.tip.x(), head.x()), Plus(g, head.y())),
        QPoint(Minus(frame.tip.x(), barb.x()), Minus(g, barb.y())),
        QPoint(Plus(frame.tail.x(), tail.x()), Plus(g, tail.y())) };
}

void CDArrowComponent::CalcOutline()
{
    if (m_vertices.empty())
        return;
    const Frame frame = GetFrame();
    const auto [shaft, barb, tail] = HandlesInFrame(frame);
    // The other side of the centre line through the tail, y = g.
    const auto across = [g = frame.tail.y()](QPoint point) { return QPoint(point.x(), Minus(g, Minus(point.y(), g))); };
    m_outline = { across(tail), across(shaft), barb, frame.tip, across(barb), shaft, tail, frame.tail };
    frame.rotation.InverseMapPointsInPlace(m_outline.data(), kOutlinePointCount);
    CDTransformStack::ForThisThread().Top().MapPointsInPlace(m_outline.data(), kOutlinePointCount);
}

void CDArrowComponent::GetHandles(std::vector<QPoint>* points, quint16 kind) const
{
    if (kind != HANDLE_KIND_CONTROL_POINT || IsEditingText() || m_vertices.empty()) {
        CD1DShapeComponent::GetHandles(points, kind);
        return;
    }
    const Frame frame = GetFrame();
    const std::array<QPoint, 3> handles = HandlesInFrame(frame);
    points->assign(handles.begin(), handles.end());
    frame.rotation.InverseMapPointsInPlace(points->data(), int(points->size()));
    CDTransform world;
    GetOwnWorldTransform(&world);
    world.MapPointsInPlace(points->data(), int(points->size()));
}

int CDArrowComponent::MoveCtrlHandle(int index, int dx, int dy)
{
    if (index < 0 || index >= kHandleCount || index >= GetCtrlHandleCount() || m_vertices.empty())
        return kOutOfRange;
    const Frame frame = GetFrame();
    const QPoint inFrame = HandlesInFrame(frame)[size_t(index)];
    const QPoint position = frame.rotation.InverseMapPoint(inFrame.x(), inFrame.y());
    QPoint delta(dx, dy);
    if (const CDTransform* own = GetTransform()) {
        const QPoint mapped = own->MapPoint(position.x(), position.y());
        const QPoint moved = own->InverseMapPoint(Plus(mapped.x(), dx), Plus(mapped.y(), dy));
        delta = { Minus(moved.x(), position.x()), Minus(moved.y(), position.y()) };
    }
    const QPoint turned = frame.rotation.MapPoint(delta.x(), delta.y());
    QPoint& handle = m_ctrlPoints[size_t(index)];
    switch (index) {
    case 0:
        handle = { Minus(handle.x(), turned.x()), Plus(handle.y(), turned.y()) };
        break;
    case 1:
        handle = { Minus(handle.x(), turned.x()), Minus(handle.y(), turned.y()) };
        break;
    default:
        handle = { Plus(handle.x(), turned.x()), Plus(handle.y(), turned.y()) };
        break;
    }
    return 0;
}

void CDArrowComponent::PrepareDC(CGraphicsContext* context)
{
    CD1DShapeComponent::PrepareDC(context);
    CalcOutline();
}

void CDArrowComponent::PrepareShadowDC(CGraphicsContext* context)
{
    CD1DShapeComponent::PrepareShadowDC(context);
    CalcOutline();
    if (const auto* shadow = dynamic_cast<const CDShadowProperties*>(FindProperty(PROP_SHADOW, false))) {
        for (QPoint& point : m_outline)
            point = OffsetSaturated(point, shadow->GetHorzOffset(), shadow->GetVertOffset());
    }
}

void CDArrowComponent::OnDraw(CGraphicsContext* context)
{
    if (m_outline.size() < size_t(kOutlinePointCount))
        return;
    if (IsTracking() || IsPlain()) {
        if (context->GetSafeHdc() != nullptr)
            context->GetSafeHdc()->Polygon(m_outline.data(), kOutlinePointCount);
        return;
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(m_outline.begin(), m_outline.end()))));
    path.closeSubpath();
    GdiPlusGraphics::FillAndStroke(context, path);
}

void CDArrowComponent::BuildRegion(CDRgn* region)
{
    if (m_vertices.empty()) {
        CDPointComponent::BuildRegion(region);
        return;
    }
    CalcOutline();
    region->SetPolyline(m_outline.data(), int(m_outline.size()));
}
