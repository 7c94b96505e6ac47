#include "diagram/components/SvgPictureCache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <utility>

SvgPictureCache::SvgPictureCache(Render render, qint64 maxPixels)
    : m_render(std::move(render))
    , m_maxPixels(maxPixels)
{ }

void SvgPictureCache::Draw(QPainter& painter, const QRectF& target)
{
    const QPaintDevice* device = painter.device();
    if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Raster) {
        m_render(painter, target);
        return;
    }
    const qreal ratio = device->devicePixelRatio();
    // Some devices give their size in pixels, some in units of the ratio: the larger
    // reading bounds the part drawn.
    const QSize deviceSize = (QSizeF(device->width(), device->height()) * std::max<qreal>(ratio, 1)).toSize();
    const QTransform toDevice = painter.deviceTransform();
    const QRect pixels = toDevice.mapRect(target).toAlignedRect() & QRect(QPoint(0, 0), deviceSize);
    if (pixels.isEmpty())
        return;
    if (qint64(pixels.width()) * pixels.height() > m_maxPixels) {
        m_key.reset();
        m_picture = QImage();
        m_render(painter, target);
        return;
    }
    const QPointF corner = toDevice.map(target.topLeft()) - QPointF(pixels.topLeft());
    const Key key { toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), target.width(), target.height(),
        corner.x(), corner.y() };
    if (key != m_key || m_picture.size() != pixels.size()) {
        QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull())
            return;
        picture.fill(Qt::transparent);
        QPainter rendering(&picture);
        rendering.setRenderHints(painter.renderHints());
        rendering.setTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        m_render(rendering, target);
        rendering.end();
        m_picture = std::move(picture);
        m_key = key;
    }
    painter.save();
    // One picture pixel on one device pixel.
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(pixels.topLeft(), m_picture);
    painter.restore();
}
