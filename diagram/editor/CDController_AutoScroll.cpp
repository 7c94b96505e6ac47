// Auto-scroll: a drag that reaches the band along the view's edges scrolls the view.
#include "diagram/editor/CDController.h"

#include "diagram/editor/CDDropTarget.h"

#include "diagram/view/CDViewport.h"

#include <QWidget>

namespace {

// A tick may not start a step while one runs (a scroll can pump messages).
bool s_autoScrolling = false;

QPoint LogicalOrigin(const Common::Rect& rect)
{
    return { rect.left, rect.top };
}

} // namespace

QPoint CDController::AutoScrollDirection(QPoint device) const
{
    const QWidget* window = GetWindow();
    if (m_autoScrollMargin <= 0 || window == nullptr)
        return {};
    const QRect client = window->rect();
    if (!client.contains(device))
        return {};
    // The band: inside the client rectangle but not strictly inside it shrunk by the
    // margin. Right and bottom are exclusive.
    QPoint direction;
    if (device.x() <= client.left() + m_autoScrollMargin)
        direction.rx() = -1;
    else if (device.x() >= client.right() + 1 - m_autoScrollMargin)
        direction.rx() = 1;
    if (device.y() <= client.top() + m_autoScrollMargin)
        direction.ry() = -1;
    else if (device.y() >= client.bottom() + 1 - m_autoScrollMargin)
        direction.ry() = 1;
    return direction;
}

bool CDController::AutoScroll(QPoint device, QPoint* delta)
{
    if (delta != nullptr)
        *delta = {};
    const QPoint direction = AutoScrollDirection(device);
    if (direction.isNull())
        return false;
    const QPoint before = LogicalOrigin(m_view.GetVisibleLogicalRect());
    const QPoint after = LogicalOrigin(
        m_view.ScrollBy(direction.x() * m_autoScrollStep, direction.y() * m_autoScrollStep * m_view.GetYDirection()));
    // What the view really moved within its scroll limits: the drag follows exactly that.
    if (delta != nullptr)
        *delta = after - before;
    return after != before;
}

void CDController::OnAutoScrollTimer()
{
    if (s_autoScrolling)
        return;
    s_autoScrolling = true;
    struct Reset
    {
        ~Reset() { s_autoScrolling = false; }
    } reset;
    if (m_dropTarget && m_dropTarget->IsDragOver())
        m_dropTarget->AutoScrollStep();
    else
        AutoScrollStep();
}

void CDController::AutoScrollStep()
{
    QPoint delta;
    if (!AutoScroll(m_lastMousePoint, &delta))
        return;
    EraseTrackingFeedback();
    m_pressPoint = m_anchor;
    m_view.LPtoDPPoints(&m_pressPoint, 1);
    m_dragOffset += delta;
    m_view.Invalidate(false, true);
    DrawTrackingFeedback();
}

void CDController::UpdateAutoScrollTimer(bool dragHandler, QPoint device)
{
    if (dragHandler && !AutoScrollDirection(device).isNull()) {
        if (!m_autoScrollTimer.isActive())
            m_autoScrollTimer.start(kAutoScrollPeriod, this);
    } else {
        KillAutoScrollTimer();
    }
}
