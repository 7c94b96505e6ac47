#include "diagram/core/CDFillBrush.h"

#include "platform/PathGradient.h"

#include <QImage>
#include <QPainter>

void CDFillBrush::Fill(QImage& target, const QPainterPath& area) const
{
    if (kind != Kind::PathGradient) {
        QPainter painter(&target);
        painter.fillPath(area, brush);
        return;
    }
    // The gradient is laid over its whole ellipse on a layer, then only `area` of it is kept.
    QImage layer(target.size(), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    platform::fillPathGradient(layer, path, centre, centreColor, surroundColor, { { 0.0F, 0.0F }, { 1.0F, 1.0F } });
    QPainter painter(&target);
    painter.setClipPath(area);
    painter.drawImage(0, 0, layer);
}
