#include "uikit/CHstContextMenuButton.h"

#include "platform/kit/VisualManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {
constexpr int kArrowWidth = 9; // the large menu arrow
}

CHstContextMenuButton::CHstContextMenuButton(QWidget* parent)
    : QPushButton(parent)
{ }

QColor CHstContextMenuButton::ArrowColor() const
{
    if (!isEnabled())
        return QColor(192, 192, 192);
    if (isDown() || platform::kit::visualManager().scheme() == platform::kit::ColorScheme::Dark)
        return Qt::white;
    return Qt::black;
}

void CHstContextMenuButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::kit::ButtonState state;
    state.pressed = isDown();
    state.hot = underMouse();
    state.focused = hasFocus();
    state.enabled = isEnabled();
    platform::kit::visualManager().drawPushButton(painter, rect(), state);

    const int half = kArrowWidth / 2;
    const QPoint c = rect().center();
    const QPolygon arrow({ QPoint(c.x() - half, c.y() - half / 2), QPoint(c.x() + half, c.y() - half / 2),
        QPoint(c.x(), c.y() + half / 2 + 1) });
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArrowColor());
    painter.drawPolygon(arrow);
}

void CHstContextMenuButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (QWidget* parent = parentWidget())
        parent->setFocus(Qt::OtherFocusReason);
}
