#pragma once

#include "diagram/core/Rect.h"

#include <QPoint>

#include <vector>

namespace Common {
class CGraphicsContext;
}

// One outline of a shape being drawn, in device pixels of the view's window. It is drawn
// in not-xor with a black hairline, so drawing it twice leaves the pixels as they were.
struct ShapeFeedback
{
    enum class Figure { Rectangle, Ellipse, Polyline, Bezier };

    Figure figure = Figure::Polyline;
    int penStyle = 0; // PS_SOLID or PS_DOT
    // Two opposite corners, both drawn, for a rectangle or an ellipse; otherwise the
    // vertices in order, a Bezier's as its start point and three per segment.
    std::vector<QPoint> points;

    friend bool operator==(const ShapeFeedback&, const ShapeFeedback&) = default;

    // The device rectangle (right and bottom excluded) the outline may touch.
    [[nodiscard]] Common::Rect GetBounds() const;
    // Draws on an unmapped context with its own pen and raster operation.
    void Draw(Common::CGraphicsContext* context) const;
};
