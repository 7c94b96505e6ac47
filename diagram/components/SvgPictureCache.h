#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>

#include <array>
#include <functional>
#include <optional>

class QPainter;

// A document's drawing into a rectangle, rendered once into device pixels and copied
// from then on, so that a paint costs a copy of pixels rather than the document's
// drawing. It is rendered again when the rectangle's size, the zoom or the part of the
// device it covers changes; a part beyond a bound of pixels, and devices that record rather
// than rasterise (pictures, SVG, printers), get the document itself. UI thread only;
// owned beside the document it draws.
class SvgPictureCache
{
public:
    // Draws the document into a rectangle given in the painter's coordinates.
    using Render = std::function<void(QPainter&, const QRectF&)>;

    // A 4K screen's pixels.
    static constexpr qint64 kMaxPixels = 3840 * 2160;

    explicit SvgPictureCache(Render render, qint64 maxPixels = kMaxPixels);

    void Draw(QPainter& painter, const QRectF& target);

private:
    // The device transform's linear part, the target's size and its corner within the
    // picture: equal keys render the same pixels.
    using Key = std::array<qreal, 8>;

    Render m_render;
    qint64 m_maxPixels;
    std::optional<Key> m_key;
    QImage m_picture;
};
