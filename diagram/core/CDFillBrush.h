#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRect>

class QImage;

// The anti-aliased brush of a fill: a solid colour, a linear gradient over a rectangle, or
// a path gradient (an ellipse with a centre colour fading to its surround colour), which
// QBrush cannot express and platform/ paints. Made and kept by CDFillProperties.
struct CDFillBrush
{
    enum class Kind {
        Solid,
        LinearGradient,
        PathGradient,
    };

    Kind kind = Kind::Solid;
    QRect rect; // gradients: the normalised rectangle they were made for
    QBrush brush; // solid, linear, and the path gradient's texture over its rectangle
    QPainterPath path;
    QPointF centre;
    QColor centreColor;
    QColor surroundColor;

    // Paints `area` of `target` (Format_ARGB32) with the brush, source-over.
    void Fill(QImage& target, const QPainterPath& area) const;
    // The path gradient painted once over `rect` as a texture brush placed there, so any
    // painter can fill with it: images, pictures and printers alike. Large rectangles are
    // painted at a lower resolution and scaled up. No brush for an empty rectangle.
    [[nodiscard]] QBrush PathGradientTexture() const;
};
