#include "preview/widgets/CZoomSlider.h"

using platform::kit::SliderPart;

CZoomSlider::CZoomSlider(int commandId, int channelWidth, CDViewport* view, QWidget* parent)
    : platform::kit::RibbonSlider(commandId, channelWidth, parent)
    , m_view(view)
{ }

void CZoomSlider::StepButton(SliderPart part)
{
    if (!m_view)
        return;
    setPos(m_view->GetNextZoomStep(part == SliderPart::Plus), true);
    NotifyCommand();
}

void CZoomSlider::OnLButtonDown(const QPointF& point)
{
    platform::kit::RibbonSlider::OnLButtonDown(point);
    m_dragging = true;
}

void CZoomSlider::OnLButtonUp(const QPointF& point)
{
    m_dragging = false;
    platform::kit::RibbonSlider::OnLButtonUp(point);
}
