#include "diagram/view/CDViewport.h"

#include "diagram/view/IViewController.h"

#include "diagram/components/CDCirclePort.h"
#include "diagram/components/CDComponentOrderedSet.h"
#include "diagram/components/CDPortComponent.h"
#include "diagram/components/CDRgn.h"
#include "diagram/components/CDSymbolComponent.h"
#include "diagram/core/PropertyIds.h"
#include "diagram/model/CDModel.h"

#include <cstdlib>

using namespace Common;

namespace {

// Layer flag 4 keeps the layer's components from being picked.
bool IsLocked(const CDComponent* component)
{
    int flags = 0;
    return component->GetIntValue(PROP_LAYER_FLAGS, &flags) && (flags & 4) != 0;
}

bool Contains(const Rect& rect, QPoint point)
{
    return point.x() >= rect.left && point.x() <= rect.right && point.y() >= rect.top && point.y() <= rect.bottom;
}

Rect Grown(const Rect& rect, int dx, int dy)
{
    return { rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy };
}

} // namespace

CDComponent* CDViewport::HitTestComponent(QPoint logical)
{
    CDModel* model = GetDrawing();
    if (model == nullptr)
        return nullptr;
    Collection hits;
    model->HitTest(&hits, logical, m_hitTolerance);
    for (int i = hits.GetSize() - 1; i >= 0; --i) {
        CDComponent* component = hits[i];
        if (model->IsEditMode() != 0 && component->GetParent() == model)
            return component;
        int canSelect = 0;
        if (component->GetIntValue(PROP_CAN_SELECT, &canSelect) && canSelect != 0 && !IsLocked(component))
            return component;
    }
    return nullptr;
}

CDComponent* CDViewport::HitTestHandle(QPoint logical, int* index, quint16* kind)
{
    *index = -1;
    IViewController* controller = GetViewController();
    if (controller == nullptr)
        return nullptr;
    QSize half = m_handleHalfSize;
    DPtoLPSize(half);
    CDComponent* editing = controller->GetCtrlRectComponent();
    Collection candidates;
    if (editing != nullptr)
        candidates.Add(editing);
    else
        candidates.Append(controller->GetSelection());
    Collection kept;
    for (CDComponent* candidate : candidates.Items()) {
        if (Contains(Grown(candidate->GetBounds(), std::abs(half.width()), std::abs(half.height())), logical))
            kept.Add(candidate);
    }
    QPoint device = logical;
    LPtoDPPoints(&device, 1);
    std::vector<QPoint> points;
    const auto hitIndex = [&](CDComponent* candidate, quint16 handleKind) {
        candidate->GetHandles(&points, handleKind);
        for (int i = 0; i < int(points.size()); ++i) {
            QPoint handle = points[size_t(i)];
            if (handle.x() == -1)
                continue;
            LPtoDPPoints(&handle, 1);
            if (Contains(Grown(GetHandleRect(handle), 3, 3), device))
                return i;
        }
        return -1;
    };
    for (int k = kept.GetSize() - 1; k >= 0; --k) {
        CDComponent* candidate = kept[k];
        if (const int hit = hitIndex(candidate, CDComponent::HANDLE_KIND_CONTROL_POINT); hit >= 0) {
            *index = hit;
            *kind = CDComponent::HANDLE_KIND_CONTROL_POINT;
            return candidate;
        }
        const quint16 candidateKind
            = editing != nullptr ? CDComponent::HANDLE_KIND_CONTROL_RECT : HandleKindFor(candidate);
        if (const int hit = hitIndex(candidate, candidateKind); hit >= 0) {
            *index = hit;
            *kind = candidateKind;
            return candidate;
        }
    }
    return nullptr;
}

CDComponent* CDViewport::HitTestVertex(QPoint logical, int* index)
{
    *index = -1;
    IViewController* controller = GetViewController();
    if (controller == nullptr)
        return nullptr;
    // The device half-size serves as logical units here unchanged.
    Collection candidates;
    for (CDComponent* selected : controller->GetSelection().Items()) {
        if (Contains(Grown(selected->GetBounds(), m_handleHalfSize.width(), m_handleHalfSize.height()), logical))
            candidates.Add(selected);
    }
    for (int i = candidates.GetSize() - 1; i >= 0; --i) {
        CDComponent* candidate = candidates[i];
        if (HandleKindFor(candidate) != CDComponent::HANDLE_KIND_VERTEX)
            continue;
        const CDRgn region(candidate->GetRegion());
        if (const int hit = region.HitTestIndex(logical.x(), logical.y(), m_hitTolerance); hit >= 0) {
            *index = hit;
            return candidate;
        }
    }
    return nullptr;
}

CDPortComponent* CDViewport::FindPortAt(int tolerance, bool centrePort, QPoint logical)
{
    CDModel* model = GetDrawing();
    if (model == nullptr || model->IsEditMode() == 0)
        return nullptr;
    QSize size(tolerance, tolerance);
    DPtoLPSize(size);
    const int t = std::abs(size.width());
    Collection ports;
    model->GetPortIndex()->Find(&ports, t, logical.x(), logical.y());
    Collection owners;
    for (CDComponent* component : ports.Items()) {
        auto* port = dynamic_cast<CDPortComponent*>(component);
        if (port == nullptr || port->GetOwner() == nullptr)
            continue;
        CDSymbolComponent* owner = port->GetOwner();
        const bool centre = owner->GetCenterPort() == port;
        if ((centrePort || !centre) && owners.Find(owner) < 0)
            owners.Add(owner);
    }
    if (owners.GetSize() > 1)
        CDComponentOrderedSet::SortRange(owners, 0, owners.GetSize() - 1);
    for (int i = owners.GetSize() - 1; i >= 0; --i) {
        auto* owner = static_cast<CDSymbolComponent*>(owners[i]);
        if (IsLocked(owner))
            continue;
        if (CDPortComponent* port = owner->FindPortAt(logical, t, centrePort))
            return port;
    }
    return nullptr;
}
