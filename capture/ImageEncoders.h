#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

namespace capture {

// Encoders of whole image files into memory, one per format, each an independent
// standard file that other readers open. Any thread. A null result means the image
// could not be encoded.

struct PngSettings
{
    // Level 1 with the Sub filter is a little larger than zlib's default and several
    // times faster, which is what a capture wants; the archive form uses it too.
    int compressionLevel = 1;
    bool adaptiveFilters = false; // true: libpng's own choice of all five filters per row
};

// 8-bit RGBA with straight alpha; the image is converted to ARGB32 first.
[[nodiscard]] QByteArray encodePng(const QImage& image, const PngSettings& settings = {});
// 24-bit BMP (BITMAPINFOHEADER, bottom-up) of an opaque image.
[[nodiscard]] QByteArray encodeBmp(const QImage& opaque);
[[nodiscard]] QByteArray encodeJpeg(const QImage& opaque, int quality);
// 8-bit RGB, LZW.
[[nodiscard]] QByteArray encodeTiff(const QImage& opaque);
// GIF89a with the octree palette and error diffusion.
[[nodiscard]] QByteArray encodeGif(const QImage& opaque);

// The image drawn source-over on an opaque background of `background`, 32-bit RGB.
[[nodiscard]] QImage flattenOver(const QImage& image, QRgb background);

// 96 dpi, the resolution of a screen grab.
constexpr int kScreenDotsPerMeter = 3780;

} // namespace capture
