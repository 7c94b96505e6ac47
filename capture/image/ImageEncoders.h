#pragma once

#include "capture/image/PngEncoder.h"

#include <QByteArray>
#include <QImage>
#include <QRgb>

namespace capture {

// Encoders of whole image files into memory, one per format, each an independent
// standard file that other readers open. Any thread. A null result means the image
// could not be encoded.

// BMP files, rows bottom-up: 24-bit (40-byte header, BI_RGB) of an opaque image, or
// 32-bit with straight alpha and a 40-byte header (BI_RGB) or a 124-byte one
// (BI_BITFIELDS with an alpha mask).
enum class BmpKind { Rgb24, Argb32, Argb32V5 };
constexpr quint32 kBmpFileHeaderSize = 14;
constexpr quint32 kBmpInfoHeaderSize = 40;
[[nodiscard]] QByteArray encodeBmp(const QImage& image, BmpKind kind = BmpKind::Rgb24);
[[nodiscard]] QByteArray encodeJpeg(const QImage& opaque, int quality);
// 8-bit RGB, LZW.
[[nodiscard]] QByteArray encodeTiff(const QImage& opaque);
// GIF89a with the octree palette and error diffusion.
[[nodiscard]] QByteArray encodeGif(const QImage& opaque);

// The image drawn source-over on an opaque background of `background`, 32-bit RGB.
[[nodiscard]] QImage flattenOver(const QImage& image, QRgb background);

} // namespace capture
