#include "preview/widgets/CZoomSlider.h"

using platform::kit::SliderPart;

CZoomSlider::CZoomSlider(int commandId, int channelWidth, CDViewport* view, QWidget* parent)
    : platform::kit::RibbonSlider(commandId, channelWidth, parent)
    , m_view(view)
{ }

void CZoomSlider::StepZoom(bool in)
{
    if (!m_view)
        return;
    setPos(m_view->GetNextZoomStep(in), true);
    NotifyCommand();
}

void CZoomSlider::OnButtonClick()
{
    if (!isEnabled())
        return;
    if (highlightedPart() == SliderPart::Plus)
        StepZoom(true);
    else if (highlightedPart() == SliderPart::Minus)
        StepZoom(false);
}

void CZoomSlider::OnLButtonDown(const QPointF& point)
{
    platform::kit::RibbonSlider::OnLButtonDown(point);
    m_dragging = true;
}

void CZoomSlider::OnLButtonUp(const QPointF& point)
{
    m_dragging = false;
    const SliderPart pressed = pressedPart();
    SetPressed(SliderPart::None);
    if (!isEnabled() || pressed == SliderPart::None || hitTest(point) != pressed)
        return;
    if (pressed == SliderPart::Plus || pressed == SliderPart::Minus) {
        StepZoom(pressed == SliderPart::Plus);
        return;
    }
    setPos(posFromPoint(point.x()), true);
    NotifyCommand();
}
