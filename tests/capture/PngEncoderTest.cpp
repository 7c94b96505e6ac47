#include "capture/image/PngEncoder.h"

#include "tests/capture/TestImages.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <thread>
#include <vector>

using capture::PngSettings;

namespace {

// libpng's own reading of the file, as ARGB32; null when libpng refuses it.
QImage decodeWithLibpng(const QByteArray& file)
{
    png_image reader {};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&reader, file.constData(), size_t(file.size())))
        return {};
    reader.format = PNG_FORMAT_BGRA; // the bytes of ARGB32 on a little-endian machine
    QImage image(int(reader.width), int(reader.height), QImage::Format_ARGB32);
    if (!png_image_finish_read(&reader, nullptr, image.bits(), int(image.bytesPerLine()), nullptr)) {
        png_image_free(&reader);
        return {};
    }
    return image;
}

QImage decodeWithQt(const QByteArray& file)
{
    return QImage::fromData(file, "PNG").convertToFormat(QImage::Format_ARGB32);
}

// Rows that vary in several ways, so that every filter wins somewhere: flat runs,
// gradients, noise; `alpha` adds transparent and half-transparent pixels.
QImage mixedImage(int width, int height, bool alpha)
{
    QImage image = capturetest::noiseImage(width, height, unsigned(width * 31 + height));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (y % 5 == 1)
                row[x] = qRgb(200, 210, 220);
            else if (y % 5 == 2)
                row[x] = qRgb(x % 256, (x + y) % 256, y % 256);
            else if (y % 5 == 3 && x % 3 == 0)
                row[x] = qRgb(x % 256, 7, 250);
            if (alpha && (x + y) % 4 == 0)
                row[x] = (row[x] & 0xFFFFFF) | (uint((x * 7 + y) % 256) << 24);
        }
    }
    return image;
}

int moreBandsThanThreads()
{
    return 3 * int(std::max(1u, std::thread::hardware_concurrency())) + 5;
}

struct PixelCase
{
    const char* name;
    QImage image;
    PngSettings settings;
};

std::vector<PixelCase> pixelCases()
{
    QImage rgb32 = mixedImage(101, 77, false).convertToFormat(QImage::Format_RGB32);
    QImage withDensity = mixedImage(64, 200, true);
    withDensity.setDotsPerMeterX(3780);
    withDensity.setDotsPerMeterY(5000);
    return {
        { "opaque, bands by core", mixedImage(640, 480, false), {} },
        { "transparent, bands by core", mixedImage(640, 480, true), {} },
        { "sample with a clear and a half pixel", capturetest::sampleImage(), { 2, 3 } },
        { "one row", mixedImage(1000, 1, true), { 2, 8 } },
        { "one column, a band a row", mixedImage(1, 300, false), { 2, 300 } },
        { "odd width, bands of odd heights", mixedImage(333, 129, true), { 2, 7 } },
        { "odd width opaque, level 1", mixedImage(1001, 255, false), { 1, 5 } },
        { "stored blocks, level 0", mixedImage(97, 90, true), { 0, 4 } },
        { "level 9, one band", mixedImage(200, 150, false), { 9, 1 } },
        { "stored blocks, level 0, one band", mixedImage(97, 90, true), { 0, 1 } },
        { "127 rows by core: one band", mixedImage(400, 127, true), {} },
        { "128 rows by core", mixedImage(400, 128, false), {} },
        { "129 rows by core", mixedImage(400, 129, true), {} },
        { "RGB32 without a copy", rgb32, { 2, 6 } },
        { "premultiplied input", mixedImage(120, 90, true).convertToFormat(QImage::Format_ARGB32_Premultiplied), {} },
        { "with a pixel density", withDensity, { 2, 3 } },
        { "3840x2160", mixedImage(3840, 2160, false), {} },
        { "more bands than rows", mixedImage(45, 7, true), { 2, 50 } },
        { "more bands than threads", mixedImage(257, 700, false), { 2, moreBandsThanThreads() } },
        { "two rows, two bands", mixedImage(3, 2, true), { 2, 2 } },
    };
}

TEST(PngEncoderTest, EveryReaderGetsTheExactPixels)
{
    for (const PixelCase& c : pixelCases()) {
        SCOPED_TRACE(c.name);
        const QImage expected = c.image.convertToFormat(QImage::Format_ARGB32);
        const QByteArray file = capture::encodePng(c.image, c.settings);
        ASSERT_FALSE(file.isEmpty());
        const QImage qt = decodeWithQt(file);
        const QImage libpng = decodeWithLibpng(file);
        ASSERT_EQ(qt.size(), expected.size());
        EXPECT_TRUE(qt == expected);
        EXPECT_TRUE(libpng == expected);
        const QImage read = QImage::fromData(file, "PNG");
        EXPECT_EQ(read.dotsPerMeterX(), c.image.dotsPerMeterX());
        EXPECT_EQ(read.dotsPerMeterY(), c.image.dotsPerMeterY());
    }
}

TEST(PngEncoderTest, ColourTypeFollowsTransparency)
{
    // IHDR's colour type is the 26th byte: 2 is RGB, 6 is RGB with alpha.
    EXPECT_EQ(capture::encodePng(mixedImage(50, 70, false)).at(25), 2);
    EXPECT_EQ(capture::encodePng(mixedImage(50, 70, true)).at(25), 6);
    QImage oneClearPixel = mixedImage(50, 70, false);
    oneClearPixel.setPixel(49, 69, qRgba(1, 2, 3, 254));
    EXPECT_EQ(capture::encodePng(oneClearPixel).at(25), 6);
}

TEST(PngEncoderTest, BandsCostLittleSize)
{
    // Each band goes on from the last 32 KiB of the one before, so cutting the rows
    // into bands may not make the file noticeably larger.
    const QImage image = mixedImage(1920, 1080, false);
    const qsizetype oneBand = capture::encodePng(image, { 2, 1 }).size();
    const qsizetype eightBands = capture::encodePng(image, { 2, 8 }).size();
    ASSERT_GT(oneBand, 0);
    EXPECT_LT(double(eightBands), double(oneBand) * 1.01);
}

// libpng's own writer at the same level, with its default choice of row filters and
// deflate's default strategy: the size our bands and filter choice are held to.
QByteArray encodeWithLibpng(const QImage& opaque, int level)
{
    const QImage rgb = opaque.convertToFormat(QImage::Format_RGB888);
    QByteArray out;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return {};
    }
    png_set_write_fn(
        writer, &out,
        [](png_structp png, png_bytep data, size_t size) {
            static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(size));
        },
        nullptr);
    png_set_IHDR(writer, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(writer, level);
    png_set_compression_strategy(writer, Z_DEFAULT_STRATEGY);
    png_write_info(writer, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(writer, rgb.constScanLine(y));
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return out;
}

TEST(PngEncoderTest, NoLargerThanLibpngAtTheSameLevel)
{
    // A screen's worth of rows on which each of the five filters wins somewhere, once in
    // bands from every core and once in more bands than there are threads.
    const QImage image = mixedImage(1920, 1080, false);
    const qsizetype reference = encodeWithLibpng(image, 2).size();
    ASSERT_GT(reference, 0);
    for (const int bands : { 0, moreBandsThanThreads() }) {
        SCOPED_TRACE(bands);
        EXPECT_LT(double(capture::encodePng(image, { 2, bands }).size()), double(reference) * 1.01);
    }
}

TEST(PngEncoderTest, EncodesAtOnceFromTwoThreads)
{
    const QImage first = mixedImage(640, 480, true);
    const QImage second = mixedImage(500, 333, false);
    const QByteArray firstAlone = capture::encodePng(first);
    const QByteArray secondAlone = capture::encodePng(second);
    std::vector<QByteArray> firstFiles(20);
    std::vector<QByteArray> secondFiles(20);
    std::thread other([&] {
        for (QByteArray& file : secondFiles)
            file = capture::encodePng(second, { 2, 5 });
    });
    for (QByteArray& file : firstFiles)
        file = capture::encodePng(first);
    other.join();
    EXPECT_TRUE(decodeWithQt(firstAlone) == first);
    EXPECT_TRUE(decodeWithQt(secondAlone) == second.convertToFormat(QImage::Format_ARGB32));
    for (const QByteArray& file : firstFiles)
        EXPECT_EQ(file, firstAlone);
    const QByteArray secondInFiveBands = capture::encodePng(second, { 2, 5 });
    EXPECT_TRUE(decodeWithQt(secondInFiveBands) == second.convertToFormat(QImage::Format_ARGB32));
    for (const QByteArray& file : secondFiles)
        EXPECT_EQ(file, secondInFiveBands);
}

TEST(PngEncoderTest, ManyEncodesGiveTheSameFile)
{
    // The workers are kept from one encoding to the next; none may carry anything over.
    const QImage image = mixedImage(96, 300, true);
    const QByteArray first = capture::encodePng(image, { 2, 4 });
    ASSERT_TRUE(decodeWithLibpng(first) == image);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(capture::encodePng(image, { 2, 4 }), first);
    }
}

TEST(PngEncoderTest, AFailedBandFailsTheWholeImage)
{
    const QImage image = mixedImage(300, 400, true);
    for (int failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(failing);
        std::atomic<int> checked { 0 };
        const std::vector<QByteArray> file = capture::detail::encodePngPartsChecked(image, { 2, 4 }, [&](int band) {
            ++checked;
            return band != failing;
        });
        EXPECT_TRUE(file.empty());
        EXPECT_EQ(checked.load(), 4);
    }
    EXPECT_FALSE(capture::detail::encodePngPartsChecked(image, { 2, 4 }, [](int) { return true; }).empty());
}

TEST(PngEncoderTest, NullAndEmptyImagesGiveNoFile)
{
    EXPECT_TRUE(capture::encodePng(QImage()).isEmpty());
}

// pngcheck reads every chunk and inflates the whole stream, checking CRCs and the
// zlib checksum.
TEST(PngEncoderTest, PassesPngcheck)
{
    const QString pngcheck = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
    if (pngcheck.isEmpty())
        GTEST_SKIP() << "pngcheck is not installed";
    QTemporaryDir folder;
    for (const PixelCase& c : pixelCases()) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("check.png"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(capture::encodePng(c.image, c.settings));
        file.close();
        QProcess check;
        check.start(pngcheck, { QStringLiteral("-q"), path });
        ASSERT_TRUE(check.waitForFinished(60000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
}

} // namespace
