#include "capture/image/ImageEncoders.h"

#include "capture/image/CGColorQuantizer.h"
#include "platform/Archive.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <gif_lib.h>
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace capture {
namespace {

constexpr quint32 kV5HeaderSize = 124;
constexpr quint32 kBiRgb = 0;
constexpr quint32 kBiBitfields = 3;
constexpr quint32 kWindowsColourSpace = 0x57696E20; // 'Win '

int appendGifData(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct GifCloser
{
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct ColorMapDeleter
{
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// libtiff writes through these into a growing buffer; it seeks back to patch offsets.
struct TiffBuffer
{
    QByteArray bytes;
    qint64 position = 0;
};

tsize_t readTiff(thandle_t handle, tdata_t data, tsize_t size)
{
    auto* buffer = static_cast<TiffBuffer*>(handle);
    const qint64 available = std::max<qint64>(0, std::min<qint64>(size, buffer->bytes.size() - buffer->position));
    std::memcpy(data, buffer->bytes.constData() + buffer->position, size_t(available));
    buffer->position += available;
    return tsize_t(available);
}

tsize_t writeTiff(thandle_t handle, tdata_t data, tsize_t size)
{
    auto* buffer = static_cast<TiffBuffer*>(handle);
    const qint64 end = buffer->position + size;
    if (end > buffer->bytes.size()) {
        // Grow geometrically: libtiff writes a strip at a time.
        if (end > buffer->bytes.capacity())
            buffer->bytes.reserve(qsizetype(std::max<qint64>(end, buffer->bytes.capacity() * 2)));
        buffer->bytes.resize(qsizetype(end));
    }
    std::memcpy(buffer->bytes.data() + buffer->position, data, size_t(size));
    buffer->position = end;
    return size;
}

toff_t seekTiff(thandle_t handle, toff_t offset, int whence)
{
    auto* buffer = static_cast<TiffBuffer*>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = buffer->position;
    else if (whence == SEEK_END)
        base = buffer->bytes.size();
    buffer->position = base + qint64(offset);
    return toff_t(buffer->position);
}

int closeTiff(thandle_t)
{
    return 0;
}

toff_t sizeTiff(thandle_t handle)
{
    return toff_t(static_cast<TiffBuffer*>(handle)->bytes.size());
}

int mapTiff(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void unmapTiff(thandle_t, tdata_t, toff_t) { }

struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

QByteArray encodeWithQt(const QImage& image, const char* format, int quality, qsizetype expectedSize)
{
    QByteArray bytes;
    // QBuffer grows its array by exactly what is written, one row at a time.
    bytes.reserve(expectedSize);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace

QImage flattenOver(const QImage& image, QRgb background)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return {};
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.fill(background | 0xFF000000);
    QPainter painter(&flat);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, image);
    return flat;
}

QByteArray encodeBmp(const QImage& image, BmpKind kind)
{
    // RGB32 has the same bytes as ARGB32 with alpha 255, so it needs no copy.
    const QImage argb = image.format() == QImage::Format_RGB32 && kind == BmpKind::Rgb24
        ? image
        : image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return {};
    const bool alpha = kind != BmpKind::Rgb24;
    const quint32 headerSize = kind == BmpKind::Argb32V5 ? kV5HeaderSize : kBmpInfoHeaderSize;
    const qsizetype rowSize = alpha ? qsizetype(argb.width()) * 4 : (qsizetype(argb.width()) * 3 + 3) / 4 * 4;
    const qsizetype imageSize = rowSize * argb.height();
    if (imageSize + kBmpFileHeaderSize + headerSize > std::numeric_limits<quint32>::max())
        return {};
    QByteArray bytes;
    bytes.reserve(kBmpFileHeaderSize + headerSize + imageSize);
    platform::Archive out(&bytes, platform::Archive::Mode::Store);
    out << quint16(0x4D42) << quint32(kBmpFileHeaderSize + headerSize + imageSize) << quint32(0)
        << quint32(kBmpFileHeaderSize + headerSize);
    out << headerSize << qint32(argb.width()) << qint32(argb.height()) << quint16(1) << quint16(alpha ? 32 : 24)
        << (kind == BmpKind::Argb32V5 ? kBiBitfields : kBiRgb) << quint32(imageSize)
        << qint32(alpha ? 0 : argb.dotsPerMeterX()) << qint32(alpha ? 0 : argb.dotsPerMeterY()) << quint32(0)
        << quint32(0);
    if (kind == BmpKind::Argb32V5) {
        out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000)
            << kWindowsColourSpace;
        bytes.append(QByteArray(36 + 12 + 16, '\0')); // end points, gamma, intent and profile
    }
    // ARGB32 rows are already blue, green, red, alpha; a DIB stores them bottom-up.
    const qsizetype start = bytes.size();
    bytes.resize(start + imageSize);
    for (int y = 0; y < argb.height(); ++y) {
        const uchar* source = argb.constScanLine(argb.height() - 1 - y);
        auto* target = reinterpret_cast<uchar*>(bytes.data()) + start + y * rowSize;
        if (alpha) {
            std::memcpy(target, source, size_t(rowSize));
            continue;
        }
        for (int x = 0; x < argb.width(); ++x, source += 4, target += 3)
            std::memcpy(target, source, 3);
        std::memset(target, 0, size_t(rowSize - qsizetype(argb.width()) * 3));
    }
    return bytes;
}

QByteArray encodeJpeg(const QImage& opaque, int quality)
{
    return encodeWithQt(
        opaque.convertToFormat(QImage::Format_RGB32), "jpeg", quality, qsizetype(opaque.width()) * opaque.height() / 2);
}

QByteArray encodeTiff(const QImage& opaque)
{
    const QImage rgb = opaque.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return {};
    TiffBuffer buffer;
    buffer.bytes.reserve(qsizetype(rgb.sizeInBytes() / 2));
    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFClientOpen(
        "capture.tif", "w", &buffer, readTiff, writeTiff, seekTiff, closeTiff, sizeTiff, mapTiff, unmapTiff));
    if (!tiff)
        return {};
    TIFF* out = tiff.get();
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, quint32(rgb.width()));
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, quint32(rgb.height()));
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(out, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(out, 0));
    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
        TIFFSetField(out, TIFFTAG_RESOLUTIONUNIT, RESUNIT_CENTIMETER);
        TIFFSetField(out, TIFFTAG_XRESOLUTION, float(rgb.dotsPerMeterX()) / 100.0f);
        TIFFSetField(out, TIFFTAG_YRESOLUTION, float(rgb.dotsPerMeterY()) / 100.0f);
    }
    for (int y = 0; y < rgb.height(); ++y) {
        // libtiff takes a non-const row but does not change it when no predictor is set.
        if (TIFFWriteScanline(out, const_cast<uchar*>(rgb.constScanLine(y)), quint32(y), 0) < 0)
            return {};
    }
    if (!TIFFFlush(out))
        return {};
    tiff.reset();
    return buffer.bytes;
}

QByteArray encodeGif(const QImage& opaque)
{
    constexpr int kMaxGifSide = 0xFFFF;
    if (opaque.isNull() || opaque.width() > kMaxGifSide || opaque.height() > kMaxGifSide)
        return {};
    const QImage indexed = Common::CGColorQuantizer::Quantize(opaque);
    if (indexed.isNull())
        return {};

    // A GIF colour table holds a power of two entries; the unused ones stay black.
    const QList<QRgb> palette = indexed.colorTable();
    int bits = 1;
    while ((1 << bits) < palette.size())
        ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType { 0, 0, 0 });
    for (qsizetype i = 0; i < palette.size(); ++i)
        colours[size_t(i)] = GifColorType { GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
            GifByteType(qBlue(palette[i])) };
    std::unique_ptr<ColorMapObject, ColorMapDeleter> map(GifMakeMapObject(int(colours.size()), colours.data()));
    if (!map)
        return {};

    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendGifData, &error));
    if (!gif)
        return {};
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), indexed.width(), indexed.height(), bits, 0, map.get()) == GIF_ERROR
        || EGifPutImageDesc(gif.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_ERROR)
        return {};
    std::vector<GifPixelType> line(size_t(indexed.width()));
    for (int y = 0; y < indexed.height(); ++y) {
        std::memcpy(line.data(), indexed.constScanLine(y), line.size());
        if (EGifPutLine(gif.get(), line.data(), indexed.width()) == GIF_ERROR)
            return {};
    }
    GifFileType* closing = gif.release();
    if (EGifCloseFile(closing, &error) == GIF_ERROR)
        return {};
    return bytes;
}

} // namespace capture
