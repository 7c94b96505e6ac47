#include "diagram/components/CDLabelComponent.h"

#include "diagram/components/CDSymbolComponent.h"
#include "diagram/components/KindRecord.h"

#include "diagram/core/CDOrientationProperties.h"
#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/PropertyIds.h"

#include <algorithm>
#include <optional>

using namespace Common;
using platform::Archive;

namespace {

constexpr qint32 kSchema = 1;
constexpr int kCenter = 8;
constexpr int IDS_LABEL = 12518;
constexpr quint32 kAllMembers = 0xFFFF;

bool IsPlacementValue(int id)
{
    return id == PROP_ORIENTATION || id == PROP_LINE_ORIENTATION || id == PROP_ENABLE_ORIENTATION
        || id == PROP_CONTROL_POINT;
}

} // namespace

const platform::RuntimeClass CDLabelComponent::s_runtimeClass("CDLabelComponent", kSchema, true,
    &CDTextComponent::s_runtimeClass, &platform::RuntimeClass::createInstance<CDLabelComponent>);

CDLabelComponent::CDLabelComponent()
{
    AddPlacementValues(0, kCenter);
    SetIntValue(PROP_WORDBREAK, 0);
    SetIntValue(PROP_MULTILINE, 0);
}

CDLabelComponent::CDLabelComponent(int controlPoint)
{
    AddPlacementValues(1, controlPoint);
    SetProperty(CDIntProperty(PROP_CONTROL_POINT, controlPoint));
}

void CDLabelComponent::AddPlacementValues(int enableOrientation, int controlPoint)
{
    AddProperty(CDIntProperty(PROP_ENABLE_ORIENTATION, enableOrientation));
    AddProperty(CDIntProperty(PROP_CONTROL_POINT, controlPoint));
    AddProperty(CDOrientationProperties(PROP_ORIENTATION));
}

bool CDLabelComponent::RegisterProperties(CPropertyRegistration& run)
{
    return RegisterShapeProperties(run) && RegisterTextProperties(run) && run.Add(PROP_ENABLE_ORIENTATION)
        && run.Add(PROP_CONTROL_POINT) && run.Add(PROP_ORIENTATION);
}

const CPropertyDescriptorMap& CDLabelComponent::GetClassDescriptors() const
{
    static CPropertyClassMap<CDComponent> map;
    return KindDescriptors(map, &CDLabelComponent::RegisterProperties);
}

void CDLabelComponent::Serialize(Archive& archive)
{
    SerializeAnySchema(archive, kSchema, [&] { CDTextComponent::Serialize(archive); });
}

CDComponent* CDLabelComponent::Clone() const
{
    return new CDLabelComponent(*this);
}

void CDLabelComponent::SetProperty(const CDProperty& value)
{
    // An update goes through SetPropertyValues, which places the label itself.
    if (SetPropertyValues(value, kAllMembers))
        return;
    CDTextComponent::SetProperty(value);
    PlaceAfterChange(value.GetId());
}

bool CDLabelComponent::SetPropertyValues(const CDProperty& value, quint32 mask)
{
    if (!CDTextComponent::SetPropertyValues(value, mask))
        return false;
    PlaceAfterChange(value.GetId());
    return true;
}

void CDLabelComponent::PlaceAfterChange(int id)
{
    int enabled = 0;
    if (!IsPlacementValue(id) || GetOwner() == nullptr || !GetIntValue(PROP_ENABLE_ORIENTATION, &enabled)
        || enabled != 1)
        return;
    CDRgn region;
    RecalcRegion(&region, true);
}

CDRgn* CDLabelComponent::RecalcRegion(CDRgn* region, bool notify)
{
    CDTextComponent::RecalcRegion(region, notify);
    if (CDSymbolComponent* owner = GetOwner())
        owner->PlaceLabel(this);
    return region;
}

const CDRgn& CDLabelComponent::RebuildRegion()
{
    const Rect kept = m_bounds;
    CDRgn own;
    PushTransform();
    BuildRegion(&own);
    PopTransform();
    m_bounds = own.GetBounds();
    UpdatePosition();
    // The base takes the bounds it starts from as the previous ones, which must be those
    // from before this rebuild, so that views repaint where the label was.
    m_bounds = kept;
    return CDTextComponent::RebuildRegion();
}

void CDLabelComponent::UpdateRegion()
{
    // Recalculating also lets the owner take the new region in, before the parent hears.
    CDRgn region;
    RecalcRegion(&region, false);
    if (CDComponent* parent = GetParent())
        parent->OnChildRegionChanged(this);
}

void CDLabelComponent::OnAttach(CDComponent* parent)
{
    CDTextComponent::OnAttach(parent);
    if (CDSymbolComponent* owner = GetOwner()) {
        owner->AddLabel(this);
        owner->PlaceLabel(this);
    }
}

void CDLabelComponent::OnDetach(CDComponent* parent)
{
    CDTextComponent::OnDetach(parent);
    CDSymbolComponent* owner = GetOwner();
    if (owner == nullptr)
        return;
    const auto& labels = owner->GetLabels().Items();
    const auto listed = std::find(labels.begin(), labels.end(), this);
    if (listed != labels.end()) {
        // Removing clears the owner; the label keeps it, so that it returns to the owner
        // when it is put back (an undone delete).
        owner->RemoveLabel(int(listed - labels.begin()));
        SetOwner(owner);
    }
    owner->PlaceLabel(this);
}

void CDLabelComponent::SetOwner(CDSymbolComponent* owner)
{
    m_owner = owner != nullptr ? owner->GetOwnerLink() : nullptr;
}

bool CDLabelComponent::AutoSize(CGraphicsContext* context)
{
    std::optional<CMemoryGraphicsContext> screen;
    if (context == nullptr)
        context = &screen.emplace();
    return CDTextComponent::AutoSize(0, 0, context) && SetTypeName(IDS_LABEL);
}

void CDLabelComponent::UpdatePosition()
{
    CDSymbolComponent* owner = GetOwner();
    const CDComponent* parent = GetParent();
    int enabled = 0;
    if (owner == nullptr || parent == nullptr || parent != GetModel() || !GetIntValue(PROP_ENABLE_ORIENTATION, &enabled)
        || enabled != 1)
        return;
    const QPoint place = owner->GetLabelPosition(this);
    const Rect bounds = GetBounds();
    CDTransform moved = GetTransform() != nullptr ? *GetTransform() : CDTransform();
    moved.dx += float(place.x() - bounds.left);
    moved.dy += float(place.y() - bounds.top);
    SetTransform(std::make_unique<CDTransform>(moved));
}

void CDLabelComponent::OffsetOrientation(int dx, int dy)
{
    int horizontal = 0;
    int vertical = 0;
    GetIntValue(PROP_HORZ_SPACING, &horizontal);
    GetIntValue(PROP_VERT_SPACING, &vertical);
    SetIntValue(PROP_HORZ_SPACING, horizontal + dx);
    SetIntValue(PROP_VERT_SPACING, vertical + dy);
    UpdateRegion();
}
