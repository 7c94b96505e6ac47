#include "platform/kit/Shadow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace platform::kit {

namespace {
bool s_compositingActive = false;
}

void setCompositingActive(bool active)
{
    s_compositingActive = active;
}

bool compositingActive()
{
    return s_compositingActive;
}

int displayDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

void drawSoftShadow(QPainter& painter, const QRect& casting, int depth, const QColor& color)
{
    if (depth <= 0 || casting.isEmpty())
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    // Nested rectangles, each a little darker, fade the shadow towards its edge.
    const QRect shadow = casting.translated(depth, depth);
    for (int i = 0; i < depth; ++i) {
        QColor step = color;
        step.setAlphaF(color.alphaF() * (i + 1) / (depth + 1) / 2.0);
        painter.setBrush(step);
        painter.drawRect(shadow.adjusted(i, i, -i, -i));
    }
    painter.restore();
}

} // namespace platform::kit
