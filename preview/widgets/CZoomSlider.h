#pragma once

#include "diagram/view/CDViewport.h"
#include "platform/kit/RibbonSlider.h"

#include <QPointer>

// The zoom slider of the preview's status bar: its position is the zoom percent, linear
// over the view's zoom range, and its plus and minus buttons step through the view's
// zoom levels instead of by the page size. The frame zooms the view when the slider's
// command arrives and moves the slider to the view's zoom while it is not dragged.
// Owned by the status bar; UI thread only.
class CZoomSlider : public platform::kit::RibbonSlider
{
    Q_OBJECT
public:
    CZoomSlider(int commandId, int channelWidth, CDViewport* view, QWidget* parent = nullptr);

    [[nodiscard]] CDViewport* GetView() const { return m_view; }
    // Set while the left button is down on the slider.
    [[nodiscard]] bool IsDragging() const { return m_dragging; }

protected:
    // Moves to the view's next zoom level in (plus) or out (minus) and sends the command;
    // nothing without a view.
    void StepButton(platform::kit::SliderPart part) override;
    void OnLButtonDown(const QPointF& point) override;
    void OnLButtonUp(const QPointF& point) override;

private:
    QPointer<CDViewport> m_view;
    bool m_dragging = false;
};
