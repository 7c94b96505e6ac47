#include "diagram/components/CDComponent.h"

#include "diagram/components/ComponentIndex.h"
#include "diagram/components/RectFunctions.h"

#include "diagram/core/PropertyIds.h"

using Common::Rect;

int CDComponent::CollectHits(QPoint point, Common::CCArray_T<CDComponent*>* hits, int tolerance)
{
    int count = 0;
    if (m_region.HitTest(point.x(), point.y(), tolerance) != 0) {
        hits->Add(this);
        count = 1;
    }
    for (const SmartPtr<CDComponent>& child : m_children.Items())
        count += child->CollectHits(point, hits, 0);
    return count;
}

CDRgn* CDComponent::GetRegionCopy(CDRgn* region) const
{
    region->Clear();
    return region;
}

CDRgn* CDComponent::RecalcRegion(CDRgn* region, bool notify)
{
    // Out of the index while the bounds change, so that no entry keeps the old ones.
    ComponentIndex* index = GetOwnerIndex();
    if (index != nullptr)
        index->RemoveComponent(this);
    PushParentTransforms();
    RebuildRegion();
    PopParentTransforms();
    if (notify && m_parent != nullptr)
        m_parent->OnChildRegionChanged(this);
    if (index != nullptr)
        index->AddComponent(this);
    region->Assign(m_region);
    return region;
}

void CDComponent::BuildRegion(CDRgn* region)
{
    region->Clear();
}

void CDComponent::OnChildRegionChanged(CDComponent*)
{
    StorePreviousBounds();
    m_region.Clear();
    m_extent = GetOwnRegionBounds();
    for (const SmartPtr<CDComponent>& child : m_children.Items()) {
        m_region.Append(child->GetRegion());
        m_extent = UnionRects(m_extent, child->GetExtent());
    }
    // The region's edges as they are: a region across the whole int range has no int width.
    m_bounds = m_region.GetBounds();
    if (m_parent != nullptr)
        m_parent->OnChildRegionChanged(this);
}

const CDRgn& CDComponent::RebuildRegion()
{
    StorePreviousBounds();
    PushTransform();
    BuildRegion(&m_region);
    m_extent = GetOwnRegionBounds();
    for (const SmartPtr<CDComponent>& child : m_children.Items()) {
        m_region.Append(child->RebuildRegion());
        m_extent = UnionRects(m_extent, child->GetExtent());
    }
    PopTransform();
    m_bounds = m_region.GetBounds();
    m_textBounds = m_region.GetBounds();
    GrowTextBoundsToText();
    return m_region;
}

void CDComponent::StorePreviousBounds()
{
    m_previousBounds = m_bounds;
    m_previousTextBounds = m_textBounds;
}

void CDComponent::SetRegionAndBounds(const CDRgn& region)
{
    m_region.Assign(region);
    m_bounds = m_region.GetBounds();
}

Rect CDComponent::GetTextBounds() const
{
    return m_textBounds == Rect {} ? m_bounds : m_textBounds;
}

Rect CDComponent::GetPreviousBounds() const
{
    return m_previousTextBounds == Rect {} ? m_previousBounds : m_previousTextBounds;
}

void CDComponent::UpdateRegion()
{
    CDRgn region;
    RecalcRegion(&region, true);
}

CDComponent* CDComponent::HitTestChild(void* context, QPoint point)
{
    int canEditCaption = 0;
    if (GetIntValue(Common::PROP_CAN_EDIT_CAPTION, &canEditCaption) && canEditCaption == 1
        && FindProperty(Common::PROP_TEXT, false) != nullptr)
        return this;
    const std::vector<SmartPtr<CDComponent>>& children = m_children.Items();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->GetRegion().HitTest(point.x(), point.y(), 0) != 0)
            return (*it)->HitTestChild(context, point);
    }
    return nullptr;
}

void CDComponent::SetPreviousBounds(const Rect& bounds, const Rect& drawn)
{
    m_previousBounds = bounds;
    m_previousTextBounds = drawn;
}
