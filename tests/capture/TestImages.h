#pragma once

#include <QImage>

#include <random>

namespace capturetest {

// 6x4 ARGB32: distinct opaque colours that differ in their top seven bits, so even
// the GIF palette holds them exactly; (0,0) is fully transparent, (1,0) half.
inline QImage sampleImage()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x + 10, 60 * y + 4, 250 - 30 * x - 20 * y, 255));
    }
    image.setPixel(0, 0, qRgba(200, 10, 10, 0));
    image.setPixel(1, 0, qRgba(0, 0, 200, 128));
    return image;
}

// Opaque noise: many colours, poorly compressible.
inline QImage noiseImage(int width, int height, unsigned seed = 7)
{
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = 0xFF000000 | (random() & 0xFFFFFF);
    }
    return image;
}

} // namespace capturetest
