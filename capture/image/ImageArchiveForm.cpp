#include "capture/image/ImageArchiveForm.h"

#include "capture/image/CGDib.h"
#include "capture/image/ImageEncoders.h"
#include "platform/Archive.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>
#include <new>

using platform::Archive;
using platform::ArchiveException;

namespace capture {
namespace {

constexpr qint64 kLegacyStateSize = 336;
constexpr qint64 kTransparentIndexOffset = 284;
constexpr qint64 kTransparentColourOffset = 288;
// Past this many pixels a picture is not built: 256 MB as ARGB, Qt's own readers' limit.
constexpr qint64 kMaxImagePixels = 256LL * 1024 * 1024 / 4;
constexpr int kMaxImageMegabytes = 256;

quint32 readLittleEndian32(const QByteArray& bytes, qint64 offset)
{
    quint32 value = 0;
    if (offset < 0 || offset + qint64(sizeof value) > bytes.size())
        return value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

// The image file formats the program writes, known by their first bytes; nothing else
// ever reaches an image reader.
const char* writtenFormatOf(const QByteArray& bytes)
{
    struct Signature
    {
        QByteArrayView start;
        const char* format;
    };
    static const Signature kSignatures[] = {
        { QByteArrayView("\x89PNG\r\n\x1a\n", 8), "png" },
        { QByteArrayView("BM", 2), "bmp" },
        { QByteArrayView("\xFF\xD8\xFF", 3), "jpeg" },
        { QByteArrayView("GIF87a", 6), "gif" },
        { QByteArrayView("GIF89a", 6), "gif" },
        { QByteArrayView("II*\0", 4), "tiff" },
        { QByteArrayView("MM\0*", 4), "tiff" },
    };
    for (const Signature& signature : kSignatures) {
        if (bytes.startsWith(signature.start))
            return signature.format;
    }
    return nullptr;
}

// Decodes an archived image file; anything that is not a sound picture of a written
// format and a bounded size raises the archive error.
QImage decode(const QByteArray& bytes)
{
    const char* format = writtenFormatOf(bytes);
    if (!format)
        throw ArchiveException(ArchiveException::Cause::BadClass, "image in a format the program does not write");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kMaxImageMegabytes);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxImagePixels)
        throw ArchiveException(ArchiveException::Cause::BadCount, "image size missing or too large");
    QImage image;
    try {
        image = reader.read();
    } catch (const std::bad_alloc&) {
        image = QImage();
    }
    if (image.isNull())
        throw ArchiveException(ArchiveException::Cause::BadClass, "image data that does not decode");
    return image;
}

int normalisedBitCount(quint32 bitCount)
{
    if (bitCount <= 1)
        return 1;
    if (bitCount <= 4)
        return 4;
    if (bitCount <= 8)
        return 8;
    return 24;
}

QImage imageFromDib(const QByteArray& pixels, const QByteArray& palette, qint64 width, qint64 height, int bitCount,
    qint64 rowSize, bool topDown)
{
    if (width <= 0 || height <= 0 || width * height > kMaxImagePixels)
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const auto* paletteBytes = reinterpret_cast<const uchar*>(palette.constData());
    for (qint64 y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(pixels.constData()) + (topDown ? y : height - 1 - y) * rowSize;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x) {
            if (bitCount == 24) {
                const uchar* p = row + x * 3;
                out[x] = qRgb(p[2], p[1], p[0]);
                continue;
            }
            const qint64 bit = x * bitCount;
            const int index = (row[bit / 8] >> (8 - bitCount - bit % 8)) & ((1 << bitCount) - 1);
            const uchar* entry = paletteBytes + index * 4;
            out[x] = qRgb(entry[2], entry[1], entry[0]);
        }
    }
    return image;
}

// A bare BMP file after its "BM": the rest of its file header tells its length.
QImage readBitmapFile(Archive& archive)
{
    quint32 fileSize = 0;
    quint16 reserved1 = 0;
    quint16 reserved2 = 0;
    quint32 pixelOffset = 0;
    archive >> fileSize >> reserved1 >> reserved2 >> pixelOffset;
    if (fileSize < qint64(kBmpFileHeaderSize))
        throw ArchiveException(ArchiveException::Cause::BadCount, "bitmap file shorter than its header");
    QByteArray file;
    Archive(&file, Archive::Mode::Store) << kBitmapFileTag << fileSize << reserved1 << reserved2 << pixelOffset;
    file.append(archive.ReadBytes(qint64(fileSize) - qint64(kBmpFileHeaderSize)));
    return decode(file);
}

} // namespace

bool writeEncodedImage(Archive& archive, const QImage& image)
{
    const QByteArray encoded = image.isNull() ? QByteArray() : encodePng(image);
    archive << quint32(encoded.size());
    archive.Write(encoded);
    return true;
}

bool serializeImage(Archive& archive, QImage& image)
{
    if (archive.IsStoring()) {
        archive << kImageArchiveTag << kImageArchiveSchema;
        return writeEncodedImage(archive, image);
    }
    quint16 tag = 0;
    archive >> tag;
    if (tag == kBitmapFileTag) {
        image = readBitmapFile(archive);
    } else if (tag == kLegacyDibTag) {
        readLegacyDib(archive, image);
    } else {
        quint32 schema = 0;
        quint32 length = 0;
        archive >> schema;
        image = QImage();
        archive >> length;
        if (length != 0)
            image = decode(archive.ReadBytes(length));
    }
    if (image.isNull())
        return false;
    image = image.convertToFormat(QImage::Format_ARGB32);
    return !image.isNull();
}

bool readLegacyDib(Archive& archive, QImage& image)
{
    quint32 ignored = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 storedBitCount = 0;
    archive >> ignored >> width >> height >> storedBitCount;
    const QByteArray state = archive.ReadBytes(kLegacyStateSize);
    const auto transparentIndex = qint32(readLittleEndian32(state, kTransparentIndexOffset));
    const quint32 transparentColour = readLittleEndian32(state, kTransparentColourOffset);

    const int bitCount = normalisedBitCount(storedBitCount);
    const qint64 paletteCount = bitCount == 24 ? 0 : (1 << bitCount);
    const qint64 rowSize = (qint64(bitCount) * width + 31) / 32 * 4;
    const QByteArray header = archive.ReadBytes(kBmpInfoHeaderSize);
    const QByteArray palette = archive.ReadBytes(paletteCount * 4);
    if (rowSize > 0)
        archive.CheckCount(height, rowSize);
    const QByteArray pixels = archive.ReadBytes(rowSize * height);
    for (int block = 0; block < 2; ++block) {
        quint32 present = 0;
        archive >> present;
        if (present) {
            if (width > 0)
                archive.CheckCount(height, width);
            (void)archive.ReadBytes(qint64(width) * height);
        }
    }

    // The header's height is negative for rows stored from the top.
    const bool topDown = qint32(readLittleEndian32(header, 8)) < 0;
    image = imageFromDib(pixels, palette, width, height, bitCount, rowSize, topDown);
    if (!image.isNull() && transparentIndex != -1) {
        QRgb key = qRgb(0, 0, 0);
        if (bitCount == 24) {
            key = qRgb(int((transparentColour >> 16) & 0xFF), int((transparentColour >> 8) & 0xFF),
                int(transparentColour & 0xFF));
        } else if ((transparentIndex & 0xFF) < paletteCount) {
            const auto* entry = reinterpret_cast<const uchar*>(palette.constData()) + (transparentIndex & 0xFF) * 4;
            key = qRgb(entry[2], entry[1], entry[0]);
        }
        Common::ApplyKeyColour(image, key);
    }
    return true;
}

} // namespace capture
