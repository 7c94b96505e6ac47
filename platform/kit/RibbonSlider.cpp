#include "platform/kit/RibbonSlider.h"

#include "platform/kit/VisualManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::kit {

RibbonSlider::RibbonSlider(int commandId, int channelWidth, QWidget* parent)
    : QWidget(parent)
    , m_commandId(commandId)
    , m_channelWidth(std::max(1, channelWidth))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void RibbonSlider::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    setPos(m_pos);
}

void RibbonSlider::setPos(int position, bool redraw)
{
    m_pos = std::clamp(position, m_min, m_max);
    if (redraw)
        update();
}

void RibbonSlider::setZoomButtons(bool shown)
{
    m_zoomButtons = shown;
    updateGeometry();
    update();
}

QRect RibbonSlider::minusRect() const
{
    if (!m_zoomButtons)
        return {};
    return { 0, (height() - kButtonSide) / 2, kButtonSide, kButtonSide };
}

QRect RibbonSlider::channelRect() const
{
    // Half a thumb on each side, so the thumb stays whole at both ends.
    const int left = (m_zoomButtons ? kButtonSide + kGap : 0) + kThumbWidth / 2;
    return { left, 0, m_channelWidth, height() };
}

QRect RibbonSlider::plusRect() const
{
    if (!m_zoomButtons)
        return {};
    const QRect channel = channelRect();
    return { channel.left() + channel.width() + kThumbWidth - kThumbWidth / 2 + kGap, (height() - kButtonSide) / 2,
        kButtonSide, kButtonSide };
}

QRect RibbonSlider::thumbRect() const
{
    const QRect channel = channelRect();
    const int span = m_max - m_min;
    const int offset = span > 0 ? static_cast<int>(std::lround(double(m_pos - m_min) * channel.width() / span)) : 0;
    const int centre = channel.left() + offset;
    return { centre - kThumbWidth / 2, 3, kThumbWidth, std::max(1, height() - 6) };
}

SliderPart RibbonSlider::hitTest(const QPointF& point) const
{
    if (minusRect().contains(point.toPoint()))
        return SliderPart::Minus;
    if (plusRect().contains(point.toPoint()))
        return SliderPart::Plus;
    const QRect channel = channelRect();
    const QRect track(channel.left() - kThumbWidth / 2, 0, channel.width() + kThumbWidth, height());
    return track.contains(point.toPoint()) ? SliderPart::Thumb : SliderPart::None;
}

int RibbonSlider::posFromPoint(qreal x) const
{
    const QRect channel = channelRect();
    const double fraction = std::clamp((x - channel.left()) / channel.width(), 0.0, 1.0);
    return static_cast<int>(std::lround(m_min + fraction * (m_max - m_min)));
}

QSize RibbonSlider::sizeHint() const
{
    const int buttons = m_zoomButtons ? 2 * (kButtonSide + kGap) : 0;
    return { m_channelWidth + kThumbWidth + buttons, 22 };
}

void RibbonSlider::SetHighlighted(SliderPart part)
{
    if (part == m_highlighted)
        return;
    m_highlighted = part;
    update();
}

void RibbonSlider::SetPressed(SliderPart part)
{
    if (part == m_pressed)
        return;
    m_pressed = part;
    update();
}

void RibbonSlider::StepButton(SliderPart part)
{
    setPos(part == SliderPart::Plus ? m_pos + m_pageSize : m_pos - m_pageSize);
    NotifyCommand();
}

void RibbonSlider::OnButtonClick()
{
    if (isEnabled() && (m_highlighted == SliderPart::Plus || m_highlighted == SliderPart::Minus))
        StepButton(m_highlighted);
}

void RibbonSlider::OnLButtonDown(const QPointF& point)
{
    if (!isEnabled())
        return;
    SetPressed(hitTest(point));
}

void RibbonSlider::OnLButtonUp(const QPointF& point)
{
    const SliderPart pressed = m_pressed;
    SetPressed(SliderPart::None);
    if (!isEnabled() || pressed == SliderPart::None || hitTest(point) != pressed)
        return;
    if (pressed == SliderPart::Plus || pressed == SliderPart::Minus) {
        StepButton(pressed);
        return;
    }
    setPos(posFromPoint(point.x()));
    NotifyCommand();
}

void RibbonSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position());
}

void RibbonSlider::mouseMoveEvent(QMouseEvent* event)
{
    SetHighlighted(hitTest(event->position()));
    if (m_pressed != SliderPart::Thumb || !isEnabled())
        return;
    // The thumb follows the mouse, and each new position is sent at once.
    const int position = posFromPoint(event->position().x());
    if (position == m_pos)
        return;
    setPos(position);
    NotifyCommand();
}

void RibbonSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position());
}

void RibbonSlider::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    SetHighlighted(SliderPart::None);
}

void RibbonSlider::keyPressEvent(QKeyEvent* event)
{
    if (m_zoomButtons && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
        SetHighlighted(event->key() == Qt::Key_Plus ? SliderPart::Plus : SliderPart::Minus);
        OnButtonClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RibbonSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KitColors& colors = visualManager().colors();
    const QColor ink = isEnabled() ? colors.text : colors.disabledText;

    const QRect channel = channelRect();
    const int middle = height() / 2;
    painter.setPen(colors.shadow);
    painter.drawLine(channel.left(), middle, channel.left() + channel.width(), middle);
    painter.drawLine(
        channel.left() + channel.width() / 2, middle - 3, channel.left() + channel.width() / 2, middle + 3);

    auto face = [&](SliderPart part) {
        ButtonState state;
        state.pressed = m_pressed == part;
        state.hot = m_highlighted == part;
        state.enabled = isEnabled();
        return state;
    };
    visualManager().drawButtonFace(painter, thumbRect(), face(SliderPart::Thumb));
    for (const SliderPart part : { SliderPart::Minus, SliderPart::Plus }) {
        const QRect button = part == SliderPart::Minus ? minusRect() : plusRect();
        if (button.isEmpty())
            continue;
        const ButtonState state = face(part);
        if (state.pressed || state.hot)
            visualManager().drawButtonFace(painter, button, state);
        painter.setPen(QPen(ink, 1.5));
        const QPointF centre = QRectF(button).center();
        painter.drawEllipse(centre, kButtonSide / 2.0 - 2, kButtonSide / 2.0 - 2);
        painter.drawLine(QPointF(centre.x() - 3, centre.y()), QPointF(centre.x() + 3, centre.y()));
        if (part == SliderPart::Plus)
            painter.drawLine(QPointF(centre.x(), centre.y() - 3), QPointF(centre.x(), centre.y() + 3));
    }
}

} // namespace platform::kit
