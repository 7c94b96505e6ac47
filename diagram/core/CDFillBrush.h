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
    QBrush brush; // solid and linear
    QPainterPath path;
    QPointF centre;
    QColor centreColor;
    QColor surroundColor;

    // Paints `area` of `target` (Format_ARGB32) with the brush, source-over.
    void Fill(QImage& target, const QPainterPath& area) const;
};
