#include "diagram/model/CDModel.h"

#include "diagram/model/WorkList.h"

#include "diagram/components/CDComponentOrderedSet.h"
#include "diagram/components/CDLabelComponent.h"
#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/PropertyIds.h"
#include "diagram/core/SaturatingCast.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Common;

namespace {

constexpr int kCentreHandle = 8;

// A label placed by its owner that moves without it keeps its place beside the owner
// by changing its spacings instead.
CDLabelComponent* PlacedLabelOf(CDComponent* component)
{
    auto* label = dynamic_cast<CDLabelComponent*>(component);
    int enabled = 0;
    if (label == nullptr || label->GetOwner() == nullptr || !label->GetIntValue(PROP_ENABLE_ORIENTATION, &enabled)
        || enabled == 0)
        return nullptr;
    return label;
}

} // namespace

void CDModel::MoveComponents(const Collection* components, int dx, int dy)
{
    if ((dx == 0 && dy == 0) || components == nullptr)
        return;
    const Collection work = model::makeWorkList(components, &CDComponent::GetMoveDependents);
    const model::PlaceRecord places(work);
    for (CDComponent* component : work.Items()) {
        if (CDLabelComponent* label = PlacedLabelOf(component); label != nullptr && work.Find(label->GetOwner()) < 0) {
            label->OffsetOrientation(dx, dy);
            continue;
        }
        int allowedX = dx;
        int allowedY = dy;
        if (component->ConstrainMove(&allowedX, &allowedY))
            component->Translate(allowedX, allowedY);
    }
    places.Finish();
    SetModified(1);
}

void CDModel::RotateComponents(const Collection* components, int angle, int a, int b)
{
    if (angle == 0 || components == nullptr)
        return;
    const Collection work = model::makeWorkList(components, &CDComponent::GetRotateDependents);
    const model::PlaceRecord places(work);
    for (CDComponent* component : work.Items()) {
        const QPointF centre = component->GetHandlePointF(kCentreHandle);
        int allowed = angle;
        if (ConstrainRotate(&allowed))
            component->Rotate(allowed, float(centre.x()), float(centre.y()), a, b);
    }
    places.Finish();
    SetModified(1);
}

void CDModel::ScaleComponents(const Collection* components, float sx, float sy, int handle)
{
    if ((sx == 1.0f && sy == 1.0f) || components == nullptr)
        return;
    const Collection work = model::makeWorkList(components, &CDComponent::GetScaleDependents);
    const model::PlaceRecord places(work);
    for (CDComponent* component : work.Items()) {
        const QPointF anchor = component->GetHandlePointF(handle);
        float ax = float(anchor.x());
        float ay = float(anchor.y());
        int canStretch = 1;
        if (!component->GetIntValue(PROP_CAN_STRETCH, &canStretch) || canStretch != 0) {
            float fx = sx;
            float fy = sy;
            if (component->ConstrainScale(&fx, &fy, &ax, &ay))
                component->Scale(fx, fy, ax, ay);
            continue;
        }
        // A component that may not be stretched keeps its proportions: the edge handles
        // take their own axis, the others the larger factor.
        float factor = 0;
        if (handle == 3 || handle == 7)
            factor = sx;
        else if (handle == 1 || handle == 5)
            factor = sy;
        else
            factor = std::fabs(sx) > std::fabs(sy) ? sx : sy;
        float fx = std::fabs(factor);
        float fy = fx;
        component->ConstrainScale(&fx, &fy, &ax, &ay);
        component->Scale(std::copysign(std::fabs(fx), sx), std::copysign(std::fabs(fy), sy), ax, ay);
    }
    places.Finish();
    SetModified(1);
}

void CDModel::AlignComponents(const Collection* components, int mode)
{
    if (components == nullptr || components->IsEmpty())
        return;
    const Rect reference = (*components)[components->GetSize() - 1]->GetRegionBounds();
    for (int i = 0; i + 1 < components->GetSize(); ++i) {
        CDComponent* component = (*components)[i];
        const Rect bounds = component->GetRegionBounds();
        int dx = 0;
        int dy = 0;
        switch (mode) {
        case 0: dy = reference.top - bounds.top; break;
        case 1: dy = (reference.top + reference.bottom) / 2 - (bounds.top + bounds.bottom) / 2; break;
        case 2: dy = reference.bottom - bounds.bottom; break;
        case 3: dx = reference.left - bounds.left; break;
        case 4: dx = (reference.left + reference.right) / 2 - (bounds.left + bounds.right) / 2; break;
        case 5: dx = reference.right - bounds.right; break;
        default: break;
        }
        if (dx == 0 && dy == 0)
            continue;
        Collection one;
        one.Add(component);
        MoveComponents(&one, dx, dy);
    }
    SetModified(1);
}

void CDModel::ChangeOrder(const Collection* components, int mode)
{
    if (components == nullptr)
        return;
    const int count = GetChildCount();
    // A step forward or back goes past a neighbour that is not listed: the most forward
    // component steps first, so that listed neighbours move as one block instead of
    // trading places with each other.
    std::vector<CDComponent*> order(components->Items().begin(), components->Items().end());
    if (mode == 2 || mode == 3) {
        std::stable_sort(order.begin(), order.end(), [this, mode](CDComponent* a, CDComponent* b) {
            return mode == 2 ? IndexOfChild(a) > IndexOfChild(b) : IndexOfChild(a) < IndexOfChild(b);
        });
    }
    const auto listedAt = [this, components](int index) {
        return index >= 0 && index < GetChildCount() && components->Find(GetChild(index)) >= 0;
    };
    for (CDComponent* component : order) {
        const int index = IndexOfChild(component);
        if (index < 0)
            continue;
        const SmartPtr<CDComponent> held(component);
        switch (mode) {
        case 0:
            RemoveChild(index);
            AppendChild(component);
            break;
        case 1:
            RemoveChild(index);
            InsertChild(component, 0);
            break;
        case 2:
            if (index < count - 1 && !listedAt(index + 1)) {
                RemoveChild(index);
                InsertChild(component, std::min(GetChildCount(), index + 1));
            }
            break;
        case 3:
            if (index >= 1 && !listedAt(index - 1)) {
                RemoveChild(index);
                InsertChild(component, std::min(GetChildCount(), index - 1));
            }
            break;
        default: break;
        }
    }
    UpdateComponents(components);
    SetModified(1);
}

void CDModel::Distribute(const Collection* components, bool vertical, const int* gap)
{
    if (components == nullptr)
        return;
    // Links run between the others and follow them; spacing them too would pull their
    // ends off their ports.
    const Collection spaced = model::withoutLinks(*components);
    const int minimum = gap != nullptr ? 2 : 3;
    if (spaced.GetSize() < minimum)
        return;
    const CDComponentOrderedSet ordered(vertical ? &CompareVertCenter : &CompareHorzCenter, spaced);
    const auto low = [vertical](const Rect& r) { return vertical ? r.top : r.left; };
    const auto high = [vertical](const Rect& r) { return vertical ? r.bottom : r.right; };
    qint64 spacing = 0;
    if (gap != nullptr) {
        spacing = *gap;
    } else {
        qint64 sum = 0;
        for (int i = 1; i < ordered.GetSize(); ++i)
            sum += qint64(low(ordered[i]->GetRegionBounds())) - high(ordered[i - 1]->GetRegionBounds());
        spacing = sum / (ordered.GetSize() - 1);
    }
    for (int i = 1; i < ordered.GetSize(); ++i) {
        const Rect bounds = ordered[i]->GetRegionBounds();
        const qint64 wanted = high(ordered[i - 1]->GetRegionBounds()) + spacing;
        // A place beyond the coordinate range stops at its edge.
        const qint64 least = qint64(INT_MIN) - std::min(low(bounds), high(bounds));
        const qint64 most = qint64(INT_MAX) - std::max(low(bounds), high(bounds));
        const int offset = SaturatingNarrow(std::max(least, std::min(most, wanted - low(bounds))));
        if (offset != 0)
            ordered[i]->Translate(vertical ? 0 : offset, vertical ? offset : 0);
    }
    model::replaceConnectedLinks(spaced);
    SetModified(1);
}

void CDModel::DistributeVertically(const Collection* components)
{
    Distribute(components, true, nullptr);
}

void CDModel::SpaceVertically(const Collection* components, int gap)
{
    Distribute(components, true, &gap);
}

void CDModel::DistributeHorizontally(const Collection* components)
{
    Distribute(components, false, nullptr);
}

void CDModel::SpaceHorizontally(const Collection* components, int gap)
{
    Distribute(components, false, &gap);
}

void CDModel::MakeSameWidth(const Collection* components, int width, int handle)
{
    if (components == nullptr)
        return;
    for (CDComponent* component : components->Items())
        component->ScaleToSize(QSize(width, component->GetRegionBounds().Height()), handle);
    model::replaceConnectedLinks(*components);
    SetModified(1);
}

void CDModel::MakeSameHeight(const Collection* components, int height, int handle)
{
    if (components == nullptr)
        return;
    for (CDComponent* component : components->Items())
        component->ScaleToSize(QSize(component->GetRegionBounds().Width(), height), handle);
    model::replaceConnectedLinks(*components);
    SetModified(1);
}

void CDModel::MakeSameSize(const Collection* components, QSize size, int handle)
{
    if (components == nullptr)
        return;
    for (CDComponent* component : components->Items())
        component->ScaleToSize(size, handle);
    model::replaceConnectedLinks(*components);
    SetModified(1);
}
