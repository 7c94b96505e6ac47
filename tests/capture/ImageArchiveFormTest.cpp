#include "capture/image/ImageArchiveForm.h"

#include "capture/image/ImageEncoders.h"
#include "platform/Archive.h"
#include "tests/capture/TestImages.h"
#include "tests/support/TestPaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <random>

using platform::Archive;
using platform::ArchiveException;

namespace {

QByteArray store(QImage image)
{
    QByteArray bytes;
    Archive out(&bytes, Archive::Mode::Store);
    capture::serializeImage(out, image);
    return bytes;
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

// The older form of an image: a packed DIB behind a 336-byte state block.
struct LegacyDib
{
    quint32 width = 0;
    quint32 height = 0;
    quint32 storedBitCount = 0;
    qint32 transparentIndex = -1;
    quint32 transparentColour = 0;
    bool topDown = false;
    QList<QRgb> palette; // as many entries as the bit count asks for
    QByteArray pixelRows; // in stored order, each row padded to 4 bytes
    bool firstBlock = false;
    bool secondBlock = false;

    QByteArray archive() const
    {
        QByteArray bytes;
        Archive out(&bytes, Archive::Mode::Store);
        out << quint16(2) << quint32(0) << width << height << storedBitCount;
        QByteArray state(336, '\0');
        std::memcpy(state.data() + 284, &transparentIndex, 4);
        std::memcpy(state.data() + 288, &transparentColour, 4);
        out.Write(state);
        const int bits = storedBitCount <= 1 ? 1 : storedBitCount <= 4 ? 4 : storedBitCount <= 8 ? 8 : 24;
        out << quint32(40) << qint32(width) << qint32(topDown ? -qint32(height) : qint32(height)) << quint16(1)
            << quint16(bits) << quint32(0) << quint32(pixelRows.size()) << quint32(0) << quint32(0) << quint32(0)
            << quint32(0);
        for (QRgb entry : palette)
            out << quint8(qBlue(entry)) << quint8(qGreen(entry)) << quint8(qRed(entry)) << quint8(0);
        out.Write(pixelRows);
        out << quint32(firstBlock);
        if (firstBlock)
            out.Write(QByteArray(qsizetype(width * height), '\x5A'));
        out << quint32(secondBlock);
        if (secondBlock)
            out.Write(QByteArray(qsizetype(width * height), '\x5B'));
        return bytes;
    }
};

QList<QRgb> grayPalette(int count)
{
    QList<QRgb> palette;
    for (int i = 0; i < count; ++i)
        palette.append(qRgb(i, 255 - i, i / 2));
    return palette;
}

// Loads an image and requires the archive to be used up exactly.
QImage load(const QByteArray& bytes, bool* result = nullptr)
{
    Archive in(bytes);
    QImage image;
    const bool loaded = capture::serializeImage(in, image);
    if (result)
        *result = loaded;
    EXPECT_EQ(in.Remaining(), 0);
    return image;
}

// Loading `bytes` ends in the archive error and leaves no picture.
void expectArchiveError(const QByteArray& bytes)
{
    Archive in(bytes);
    QImage image;
    EXPECT_THROW(capture::serializeImage(in, image), ArchiveException);
    EXPECT_TRUE(image.isNull());
}

// The tag-3 form around the bytes of an image file.
QByteArray tagged(const QByteArray& file)
{
    QByteArray bytes;
    Archive out(&bytes, Archive::Mode::Store);
    out << quint16(3) << quint32(1) << quint32(file.size());
    out.Write(file);
    return bytes;
}

// `image` as a file of `format` written by Qt; empty when Qt cannot write that format.
QByteArray fileOf(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

void appendBigEndian32(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
}

// The zip CRC-32 a PNG chunk ends with.
quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0U - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header claims `width` x `height` RGBA pixels and that holds no pixel data.
QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    QByteArray chunk("IHDR");
    appendBigEndian32(chunk, width);
    appendBigEndian32(chunk, height);
    chunk.append(bytesOf({ 8, 6, 0, 0, 0 }));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendBigEndian32(png, 13);
    png.append(chunk);
    appendBigEndian32(png, crc32Of(chunk));
    appendBigEndian32(png, 0);
    png.append("IEND");
    appendBigEndian32(png, crc32Of("IEND"));
    return png;
}

// A BMP file whose info header claims `width` x `height` pixels of 24 bits and holds none.
QByteArray bmpHeaderClaiming(qint32 width, qint32 height)
{
    QByteArray bytes;
    Archive out(&bytes, Archive::Mode::Store);
    out << quint16(0x4D42) << quint32(54) << quint16(0) << quint16(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0) << quint32(0)
        << quint32(0) << quint32(0) << quint32(0);
    return bytes;
}

} // namespace

TEST(ImageArchiveFormTest, ImageRoundTripsAsTagSchemaLengthAndPng)
{
    const QImage image = capturetest::sampleImage();
    const QByteArray bytes = store(image);
    EXPECT_EQ(bytes.left(6), bytesOf({ 3, 0, 1, 0, 0, 0 }));
    quint32 length = 0;
    std::memcpy(&length, bytes.constData() + 6, 4);
    EXPECT_EQ(length, quint32(bytes.size() - 10));
    EXPECT_TRUE(bytes.mid(10).startsWith("\x89PNG"));

    bool loaded = false;
    const QImage back = load(bytes, &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(back.format(), QImage::Format_ARGB32);
    EXPECT_EQ(back, image);
}

TEST(ImageArchiveFormTest, EmptyImageIsTagSchemaAndLengthZero)
{
    const QByteArray bytes = store(QImage());
    EXPECT_EQ(bytes, bytesOf({ 3, 0, 1, 0, 0, 0, 0, 0, 0, 0 }));
    bool loaded = true;
    EXPECT_TRUE(load(bytes, &loaded).isNull());
    EXPECT_FALSE(loaded);
}

TEST(ImageArchiveFormTest, ReadsAnImageStoredInAnotherPixelFormat)
{
    QImage rgb(3, 2, QImage::Format_RGB888);
    rgb.fill(qRgb(1, 2, 3));
    const QImage back = load(store(rgb));
    EXPECT_EQ(back.format(), QImage::Format_ARGB32);
    EXPECT_EQ(back.pixel(2, 1), qRgb(1, 2, 3));
}

TEST(ImageArchiveFormTest, LegacyDibsComeBackOpaqueWithTheirKeyColourTransparent)
{
    struct Case
    {
        const char* name;
        LegacyDib dib;
        QList<QRgb> expected; // rows from the top; alpha included
    };
    const QRgb c0 = qRgb(0, 255, 0), c1 = qRgb(1, 254, 0), c2 = qRgb(2, 253, 1), c3 = qRgb(3, 252, 1);
    const auto clear = [](QRgb c) { return c & 0xFFFFFF; };
    const Case cases[] = {
        { "8 bits, bottom-up, index 2 transparent",
            { 3, 2, 8, 2, 0, false, grayPalette(256), bytesOf({ 0, 1, 2, 0, 3, 2, 1, 0 }), true, true },
            { c3, clear(c2), c1, c0, c1, clear(c2) } },
        { "8 bits, no transparent colour",
            { 3, 2, 8, -1, 0, false, grayPalette(256), bytesOf({ 0, 1, 2, 0, 3, 2, 1, 0 }), false, false },
            { c3, c2, c1, c0, c1, c2 } },
        { "bit count 6 is read as 8, top-down",
            { 2, 1, 6, 0x101, 0, true, grayPalette(256), bytesOf({ 1, 3, 0, 0 }), false, false }, { clear(c1), c3 } },
        { "4 bits, index outside the palette keys black",
            { 3, 1, 3, 0x7F, 0, true,
                [] {
                    auto p = grayPalette(16);
                    p[1] = qRgb(0, 0, 0);
                    return p;
                }(),
                bytesOf({ 0x12, 0x30, 0, 0 }), false, false },
            { clear(qRgb(0, 0, 0)), c2, c3 } },
        { "1 bit, eight pixels in a byte",
            { 9, 1, 1, -1, 0, true, { qRgb(9, 9, 9), qRgb(200, 100, 50) }, bytesOf({ 0xA5, 0x80, 0, 0 }), false,
                false },
            { qRgb(200, 100, 50), qRgb(9, 9, 9), qRgb(200, 100, 50), qRgb(9, 9, 9), qRgb(9, 9, 9), qRgb(200, 100, 50),
                qRgb(9, 9, 9), qRgb(200, 100, 50), qRgb(200, 100, 50) } },
        { "24 bits use the stored transparent colour",
            { 2, 1, 32, 0, 0x00102030, true, {}, bytesOf({ 0x30, 0x20, 0x10, 0x01, 0x02, 0x03, 0, 0 }), false, false },
            { clear(qRgb(0x10, 0x20, 0x30)), qRgb(3, 2, 1) } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool loaded = false;
        const QImage image = load(c.dib.archive(), &loaded);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(image.size(), QSize(int(c.dib.width), int(c.dib.height)));
        for (int i = 0; i < c.expected.size(); ++i) {
            const int x = i % image.width(), y = i / image.width();
            EXPECT_EQ(image.pixel(x, y), c.expected[i]) << x << "," << y;
        }
    }
}

TEST(ImageArchiveFormTest, BareBitmapFileIsReadWholeSoTheNextFieldStaysInPlace)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(7, 8, 9));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    Archive(&bytes, Archive::Mode::Store) << quint32(0xCAFEF00D);

    Archive in(bytes);
    QImage back;
    EXPECT_TRUE(capture::serializeImage(in, back));
    EXPECT_EQ(back.pixel(1, 1), qRgb(7, 8, 9));
    quint32 next = 0;
    in >> next;
    EXPECT_EQ(next, 0xCAFEF00D);
}

TEST(ImageArchiveFormTest, EveryTruncationRaisesTheArchiveError)
{
    LegacyDib dib { 3, 2, 8, 2, 0, false, grayPalette(256), bytesOf({ 0, 1, 2, 0, 3, 2, 1, 0 }), true, true };
    for (const QByteArray& whole : { store(capturetest::sampleImage()), dib.archive() }) {
        for (qsizetype size = 0; size < whole.size(); ++size) {
            const QByteArray part = whole.left(size);
            Archive in(part);
            QImage image;
            EXPECT_THROW(capture::serializeImage(in, image), ArchiveException) << size;
        }
    }
}

TEST(ImageArchiveFormTest, HugeLengthsAreRefusedBeforeAllocating)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    LegacyDib wide { 0xFFFFFFFF, 0xFFFFFFFF, 24, -1, 0, false, {}, {}, false, false };
    const Case cases[] = {
        { "png length", bytesOf({ 3, 0, 1, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF, 0x89 }) },
        { "dib rows", wide.archive() },
        { "bitmap file size", bytesOf({ 0x42, 0x4D, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0 }) },
        { "bitmap file shorter than its header", bytesOf({ 0x42, 0x4D, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectArchiveError(c.bytes);
    }
}

TEST(ImageArchiveFormTest, StoringIntoALoadingArchiveRaisesTheArchiveError)
{
    const QByteArray bytes = store(capturetest::sampleImage());
    Archive in(bytes);
    EXPECT_THROW(capture::writeEncodedImage(in, capturetest::sampleImage()), ArchiveException);
}

TEST(ImageArchiveFormTest, RandomCorruptionNeverGetsPastTheArchiveError)
{
    LegacyDib dib { 3, 2, 8, 2, 0, false, grayPalette(256), bytesOf({ 0, 1, 2, 0, 3, 2, 1, 0 }), true, true };
    const QByteArray sources[] = { store(capturetest::sampleImage()), dib.archive() };
    std::mt19937 random(20261216);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = sources[round % 2];
        const int flips = 1 + int(random() % 4);
        for (int i = 0; i < flips; ++i)
            bytes[qsizetype(random() % quint32(bytes.size()))] = char(random());
        if (random() % 4 == 0)
            bytes.truncate(qsizetype(random() % quint32(bytes.size())));
        Archive in(bytes);
        QImage image;
        try {
            if (capture::serializeImage(in, image)) {
                EXPECT_EQ(image.format(), QImage::Format_ARGB32);
                EXPECT_LE(qint64(image.width()) * image.height(), 256 * 256);
            }
        } catch (const ArchiveException&) {
            // the reader's one way of saying no
        }
    }
}

TEST(ImageArchiveFormTest, EveryFormatTheProgramWritesIsRead)
{
    const QImage image = capturetest::sampleImage();
    const QImage opaque = capture::flattenOver(image, qRgb(255, 255, 255));
    struct Case
    {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        { "png", capture::encodePng(image) },
        { "bmp", capture::encodeBmp(opaque) },
        { "bmp with alpha", capture::encodeBmp(image, capture::BmpKind::Argb32V5) },
        { "jpeg", capture::encodeJpeg(opaque, 100) },
        { "gif", capture::encodeGif(opaque) },
        { "tiff", capture::encodeTiff(opaque) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.isEmpty());
        bool loaded = false;
        const QImage back = load(tagged(c.file), &loaded);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(back.size(), image.size());
        EXPECT_EQ(back.format(), QImage::Format_ARGB32);
    }
}

TEST(ImageArchiveFormTest, PicturesOfOtherFormatsNeverReachAnImageReader)
{
    // Each decodes as a picture of its own format; inside an archive it is refused.
    const QImage image = capturetest::sampleImage();
    struct Case
    {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        { "ppm", fileOf(image, "ppm") },
        { "xpm", fileOf(image, "xpm") },
        { "ico", fileOf(image, "ico") },
        { "webp", fileOf(image, "webp") },
        { "svg",
            QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\">"
                       "<rect width=\"6\" height=\"4\" fill=\"red\"/></svg>") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file.isEmpty())
            continue; // no writer for it here
        ASSERT_FALSE(QImage::fromData(c.file).isNull()) << "the sample itself must be a picture";
        expectArchiveError(tagged(c.file));
    }
}

TEST(ImageArchiveFormTest, HeadersClaimingHugePicturesAreRefusedBeforeDecoding)
{
    struct Case
    {
        const char* name;
        QByteArray archive;
    };
    const Case cases[] = {
        // 81 million pixels: over the 64 Mi bound, under every decoder's own.
        { "png 9000 x 9000", tagged(pngHeaderClaiming(9000, 9000)) },
        { "png 100000 x 100000", tagged(pngHeaderClaiming(100000, 100000)) },
        { "bmp 40000 x 40000", tagged(bmpHeaderClaiming(40000, 40000)) },
        { "bare bmp 40000 x 40000", bmpHeaderClaiming(40000, 40000) },
        { "png without a size", tagged(pngHeaderClaiming(0, 0)) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectArchiveError(c.archive);
    }
}

TEST(ImageArchiveFormTest, AWrittenFormatThatDoesNotDecodeRaisesTheArchiveError)
{
    QByteArray file = fileOf(capturetest::sampleImage(), "png");
    file.truncate(file.size() / 2); // header whole, pixels cut off
    expectArchiveError(tagged(file));
}

TEST(ImageArchiveFormTest, FuzzSeedsEndInAnImageOrTheArchiveError)
{
    // The fuzz target's seeds: "good-" ones are sound pictures, every other one must be
    // refused quickly and without a large allocation.
    const QDir seeds(QString::fromUtf8(testsupport::kFuzzSeeds));
    const QStringList names = seeds.entryList({ QStringLiteral("*.bin") }, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        ASSERT_TRUE(!input.isEmpty() && (input[0] & 1)) << "the target reads an image form after an odd first byte";
        if (name.startsWith(QLatin1String("good-"))) {
            bool loaded = false;
            EXPECT_FALSE(load(input.mid(1), &loaded).isNull());
            EXPECT_TRUE(loaded);
        } else {
            expectArchiveError(input.mid(1));
        }
    }
}
