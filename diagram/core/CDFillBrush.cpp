#include "diagram/core/CDFillBrush.h"

#include "platform/PathGradient.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The longest side of a texture: beyond it the gradient is painted smaller and scaled.
constexpr int kMaxTextureSide = 2048;

} // namespace

void CDFillBrush::Fill(QImage& target, const QPainterPath& area) const
{
    QPainter painter(&target);
    painter.fillPath(area, brush);
}

QBrush CDFillBrush::PathGradientTexture() const
{
    if (rect.isEmpty())
        return {};
    const double scale = std::min(1.0, double(kMaxTextureSide) / std::max(rect.width(), rect.height()));
    const QSize size(
        std::max(1, int(std::ceil(rect.width() * scale))), std::max(1, int(std::ceil(rect.height() * scale))));
    QImage texture(size, QImage::Format_ARGB32);
    texture.fill(Qt::transparent);
    // Texture pixel (0, 0) is logical (left, top).
    QTransform toTexture;
    toTexture.scale(scale, scale);
    toTexture.translate(-rect.left(), -rect.top());
    platform::fillPathGradient(texture, toTexture.map(path), toTexture.map(centre), centreColor, surroundColor,
        { { 0.0F, 0.0F }, { 1.0F, 1.0F } });
    QBrush textured(texture);
    textured.setTransform(toTexture.inverted());
    return textured;
}
