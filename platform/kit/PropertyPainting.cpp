#include "platform/kit/PropertyPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace platform::kit {

QColor drawPropertyButton(QPainter& painter, const QRect& rect, const ButtonState& state, bool dropDownArrow)
{
    const VisualManager& manager = visualManager();
    painter.save();
    const QColor text = manager.drawButtonFace(painter, rect, state);
    const QColor glyph = state.enabled ? text : manager.colors().disabledText;
    if (dropDownArrow) {
        const int half = std::max(2, rect.width() / 5);
        const QPoint centre = rect.center() + QPoint(0, half / 2);
        const QPolygon arrow({ centre + QPoint(-half, -half), centre + QPoint(half, -half), centre });
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(glyph);
        painter.setBrush(glyph);
        painter.drawPolygon(arrow);
    }
    painter.restore();
    return glyph;
}

void drawPropertyCheckBox(QPainter& painter, const QRect& rect, bool checked, const ButtonState& state)
{
    const KitColors& colors = visualManager().colors();
    painter.save();
    const QColor fill = state.pressed ? colors.pressed : state.hot ? colors.hot : colors.window;
    painter.fillRect(rect, fill);
    painter.setPen(state.enabled ? colors.text : colors.disabledText);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (checked) {
        const QRectF box = QRectF(rect).adjusted(
            rect.width() * 0.22, rect.height() * 0.22, -rect.width() * 0.22, -rect.height() * 0.22);
        QPainterPath tick;
        tick.moveTo(box.left(), box.center().y());
        tick.lineTo(box.left() + box.width() * 0.4, box.bottom());
        tick.lineTo(box.right(), box.top());
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(
            QPen(state.enabled ? (state.pressed ? colors.highlightedText : colors.highlight) : colors.disabledText,
                std::max(1.5, rect.height() / 8.0)));
        painter.drawPath(tick);
    }
    painter.restore();
}

} // namespace platform::kit
