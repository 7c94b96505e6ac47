#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <vector>

class QPainterPath;

namespace platform {

// One point of a gradient's blend: at `position` (0 on the outline, 1 at the centre
// point) the colour is `factor` of the way from the surround colour to the centre colour.
struct GradientBlendPoint
{
    float factor;
    float position;
};

// Fills `path` on `target` (Format_ARGB32) with a path gradient, blended source-over:
// a pixel's position is 1 - s, where s is the scale about `centre` at which the path's
// outline passes through the pixel's centre, and its colour follows `blend`
// (piecewise linear, positions ascending). QPainter has no such brush. The path must be
// convex with `centre` inside; pixels are sampled at their centres, without edge coverage.
void fillPathGradient(QImage& target, const QPainterPath& path, QPointF centre, QColor centreColour,
    QColor surroundColour, const std::vector<GradientBlendPoint>& blend);

} // namespace platform
