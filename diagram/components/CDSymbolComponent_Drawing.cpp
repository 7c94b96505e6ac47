#include "diagram/components/CDSymbolComponent.h"

#include "diagram/core/IPropertyContainer.h"

#include <vector>

using namespace Common;

void CDSymbolComponent::Draw(CGraphicsContext* context)
{
    // The ports and the text, as every component draws itself.
    CDComponent::Draw(context);
    if (!IsComponentVisible(*this))
        return;
    PushTransform();
    for (const SmartPtr<CDComponent>& child : GetChildren().Items()) {
        child->DrawShadow(context);
        child->Draw(context);
    }
    // The ports again, above the children.
    PrepareDC(context);
    OnDraw(context);
    CleanupDC(context);
    PopTransform();
}

void CDSymbolComponent::DrawPorts(CGraphicsContext* context)
{
    if (IsTracking() || IsPlain())
        return;
    const CDComponent* model = GetModel();
    if (model == nullptr || model->GetPortDisplay() == 0)
        return;
    for (const SmartPtr<CDPortComponent>& port : m_ports.Items())
        port->Draw(context);
}

CDComponent* CDSymbolComponent::HitTestChild(void* context, QPoint point)
{
    if (!m_labels.IsEmpty())
        return m_labels[0].Get();
    const std::vector<SmartPtr<CDComponent>>& children = GetChildren().Items();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->GetRegion().HitTest(point.x(), point.y(), 0) != 0) {
            if (CDComponent* found = (*it)->HitTestChild(context, point))
                return found;
            break;
        }
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (CDComponent* found = (*it)->HitTestChild(context, point))
            return found;
    }
    return nullptr;
}

bool CDSymbolComponent::OnDoubleClick(void* controller, QPoint point)
{
    if (CDComponent* inner = GetInnerComponent())
        return inner->OnDoubleClick(controller, point);
    const std::vector<SmartPtr<CDComponent>>& children = GetChildren().Items();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->GetRegion().HitTest(point.x(), point.y(), 0) != 0)
            return (*it)->OnDoubleClick(controller, point);
    }
    return false;
}
