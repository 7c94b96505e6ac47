#include "diagram/components/CDCirclePort.h"

#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/CDTransformStack.h"
#include "diagram/components/GeometryFunctions.h"

#include "diagram/core/CDEditProperties.h"
#include "diagram/core/CDFillProperties.h"
#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/PropertyIds.h"

#include "platform/gdi/GdiDc.h"

#include <array>
#include <cstdlib>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;
constexpr int IDS_SNAPPOINT = 12516;
constexpr int kHandleOffset = 2;
constexpr int kCrossHalf = 2;
constexpr platform::gdi::COLORREF kTrackedFill = 0x0059BE71;
constexpr platform::gdi::COLORREF kWhite = 0xFFFFFFFF;

void AddWhiteFill(CDComponent& port)
{
    CDFillProperties fill(PROP_FILL);
    fill.SetFillColor(kWhite);
    port.SetProperty(fill);
}

} // namespace

const platform::RuntimeClass CDCirclePort::s_runtimeClass("CDCirclePort", kSchema, true,
    &CDPortComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDCirclePort>);

CDCirclePort::CDCirclePort(CDSymbolComponent* owner)
{
    SetOwner(owner);
}

CDCirclePort::CDCirclePort(const CDCirclePort& source)
    : CDPortComponent(source)
    , m_radius(source.m_radius)
{
}

void CDCirclePort::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        archive << kSchema << qint32(m_radius);
    } else {
        qint32 schema = 0;
        archive >> schema >> m_radius;
    }
    CDPortComponent::Serialize(archive);
}

CDComponent* CDCirclePort::Clone() const
{
    return new CDCirclePort(*this);
}

void CDCirclePort::SetCenter(QPoint world)
{
    m_radius = kDefaultRadius;
    CDRgn region;
    RecalcRegion(&region, true);
    AddWhiteFill(*this);
    SetLocation(world);
    CDEditProperties edit(PROP_EDIT);
    edit.SetFlag(PROP_CAN_ROTATE - PROP_EDIT, 0);
    edit.SetFlag(PROP_CAN_SCALE - PROP_EDIT, 0);
    SetProperty(edit);
    SetTypeNameAndSync(IDS_SNAPPOINT);
}

void CDCirclePort::SetDefaultProperties(const CDPropertySetContainer& values)
{
    CDPortComponent::SetDefaultProperties(values);
    AddWhiteFill(*this);
}

void CDCirclePort::PushParentTransforms()
{
    if (GetParent() != nullptr || GetOwner() == nullptr) {
        CDPortComponent::PushParentTransforms();
        return;
    }
    GetOwner()->PushParentTransforms();
    GetOwner()->PushTransform();
}

void CDCirclePort::PopParentTransforms()
{
    if (GetParent() != nullptr || GetOwner() == nullptr) {
        CDPortComponent::PopParentTransforms();
        return;
    }
    GetOwner()->PopTransform();
    GetOwner()->PopParentTransforms();
}

void CDCirclePort::GetWorldTransform(CDTransform* world) const
{
    if (GetParent() != nullptr || GetOwner() == nullptr) {
        CDPortComponent::GetWorldTransform(world);
        return;
    }
    GetOwner()->GetOwnWorldTransform(world);
}

void CDCirclePort::GetHandles(std::vector<QPoint>* points, quint16 kind) const
{
    if (IsEditingText())
        return;
    points->clear();
    if (kind != 0 || m_vertices.size() != 1)
        return;
    CDTransform world;
    GetOwnWorldTransform(&world);
    const QPoint v = m_vertices.front();
    for (const QPoint offset : { QPoint(-kHandleOffset, -kHandleOffset), QPoint(kHandleOffset, -kHandleOffset),
             QPoint(kHandleOffset, kHandleOffset), QPoint(-kHandleOffset, kHandleOffset) })
        points->push_back(world.MapPoint(v.x() + offset.x(), v.y() + offset.y()));
}

void CDCirclePort::BuildRegion(CDRgn* region)
{
    if (region == nullptr || m_vertices.size() != 1)
        return;
    const QPoint at = CDTransformStack::ForThisThread().Top().MapPoint(m_vertices.front().x(), m_vertices.front().y());
    const std::array<QPoint, 4> points = { at, at, at, at };
    region->SetPolyline(points.data(), int(points.size()));
}

void CDCirclePort::OnDraw(CGraphicsContext* context)
{
    HDC output = context->GetSafeHdc();
    // Only on the screen: printers, previews and pictures pair other contexts or print.
    if (m_vertices.size() != 1 || output == nullptr || output != context->GetAttribDC() || context->IsPrinting())
        return;
    const QPoint device = output->LPtoDP(GetLocation());

    const int saved = context->SaveDC();
    context->SetMapMode(platform::gdi::MM_TEXT);
    context->SetViewportOrg(0, 0);
    context->SetWindowOrg(0, 0);
    context->SetBkMode(platform::gdi::TRANSPARENT);
    for (int dy = -kCrossHalf; dy <= kCrossHalf; ++dy) {
        for (int dx = -kCrossHalf; dx <= kCrossHalf; ++dx) {
            // A port at the edge of the range keeps its cross there.
            const QPoint pixel = OffsetSaturated(device, dx, dy);
            if (std::abs(dx) == std::abs(dy))
                output->SetPixel(pixel, GetColor());
            else if (IsTracking())
                output->SetPixel(pixel, kTrackedFill);
        }
    }
    context->RestoreDC(saved);
}
