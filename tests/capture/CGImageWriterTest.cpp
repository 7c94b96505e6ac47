#include "capture/image/CGImageWriter.h"

#include "tests/capture/TestImages.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cerrno>
#include <memory>
#include <vector>

#include <sys/mount.h>

using capture::ImageFormat;
using capture::ImageStatus;
using capturetest::sampleImage;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage readBack(const QString& path)
{
    return QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
}

// What a writer without alpha must store for a pixel: the pixel over white.
QRgb overWhite(QRgb pixel)
{
    const int a = qAlpha(pixel);
    auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
    return qRgb(blend(qRed(pixel)), blend(qGreen(pixel)), blend(qBlue(pixel)));
}

int maxChannelDifference(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
        std::abs(qAlpha(a) - qAlpha(b)) });
}

class CGImageWriterTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QTemporaryDir m_folder;
};

struct RoundTripCase
{
    const char* name;
    const char* fileName;
    ImageFormat requested;
    const char* magic; // the first bytes of the file
    int tolerance; // per channel, against the expected pixel
    bool keepsAlpha;
};

constexpr RoundTripCase kRoundTrips[] = {
    { "png keeps alpha", "shot.png", ImageFormat::PNG, "\x89PNG", 0, true },
    { "bmp over white", "shot.bmp", ImageFormat::BMP, "BM", 1, false },
    { "jpeg over white", "shot.jpg", ImageFormat::JPEG, "\xFF\xD8\xFF", 12, false },
    { "tiff over white", "shot.tif", ImageFormat::TIFF, "II*", 1, false },
    { "gif over white", "shot.gif", ImageFormat::GIF, "GIF89a", 1, false },
    { "exif is bmp data", "shot.exif", ImageFormat::EXIF, "BM", 1, false },
    { "icon is bmp data", "shot.ico", ImageFormat::Icon, "BM", 1, false },
    { "undefined by extension jpeg", "shot.jpeg", ImageFormat::Undefined, "\xFF\xD8\xFF", 12, false },
    { "undefined by extension tiff", "shot.TIFF", ImageFormat::Undefined, "II*", 1, false },
    { "undefined by extension exif", "shot.exif", ImageFormat::Undefined, "BM", 1, false },
    { "undefined without extension", "shot", ImageFormat::Undefined, "BM", 1, false },
};

} // namespace

TEST_F(CGImageWriterTest, EveryFormatReadsBackThroughAnIndependentReader)
{
    // Each pixel of the sample becomes an 8x8 block, compared at its centre, so that
    // JPEG's blurred colour edges stay out of the comparison.
    const QImage image = sampleImage().scaled(48, 32);
    for (const auto& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        CGImageWriter writer(path(c.fileName), c.requested);
        writer.SetQuality(100);
        ASSERT_TRUE(writer.Write(image));
        EXPECT_EQ(writer.Status(), ImageStatus::Ok);
        EXPECT_TRUE(readAll(path(c.fileName)).startsWith(c.magic));

        const QImage back = readBack(path(c.fileName));
        ASSERT_EQ(back.size(), image.size());
        for (int y = 4; y < image.height(); y += 8) {
            for (int x = 4; x < image.width(); x += 8) {
                const QRgb expected = c.keepsAlpha ? image.pixel(x, y) : overWhite(image.pixel(x, y));
                EXPECT_LE(maxChannelDifference(back.pixel(x, y), expected), c.tolerance) << x << "," << y;
            }
        }
        QFile::remove(path(c.fileName));
    }
}

TEST_F(CGImageWriterTest, ChoosesTheEncoderFromFormatOrExtension)
{
    struct Case
    {
        const char* path;
        ImageFormat requested;
        ImageFormat written;
    };
    const Case cases[] = {
        { "a.png", ImageFormat::JPEG, ImageFormat::JPEG }, // the format wins over the extension
        { "a.png", ImageFormat::Undefined, ImageFormat::PNG },
        { "a.JPG", ImageFormat::Undefined, ImageFormat::JPEG },
        { "a.jfif", ImageFormat::Undefined, ImageFormat::JPEG },
        { "a.tif", ImageFormat::Undefined, ImageFormat::TIFF },
        { "a.gif", ImageFormat::Undefined, ImageFormat::GIF },
        { "a.dib", ImageFormat::Undefined, ImageFormat::BMP },
        { "a.webp", ImageFormat::Undefined, ImageFormat::BMP },
        { "dir.png/name", ImageFormat::Undefined, ImageFormat::BMP }, // the last point is in a folder
        { "a.png", ImageFormat::EMF, ImageFormat::BMP },
        { "a.png", ImageFormat::MemoryBMP, ImageFormat::BMP },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CGImageWriter(c.path, c.requested).Format(), c.written);
    }
}

TEST_F(CGImageWriterTest, PngHasAnAlphaChannelOnlyWhenSomethingIsTransparent)
{
    QImage opaque = sampleImage();
    opaque.setPixel(0, 0, qRgb(1, 2, 3));
    opaque.setPixel(1, 0, qRgb(4, 5, 6));
    struct Case
    {
        const char* name;
        QImage image;
        int colourType;
    };
    const Case cases[] = { { "transparent pixels", sampleImage(), 6 }, { "opaque ARGB32", opaque, 2 },
        { "RGB32", opaque.convertToFormat(QImage::Format_RGB32), 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CGImageWriter(path("a.png"), ImageFormat::PNG).Write(c.image));
        const QByteArray bytes = readAll(path("a.png"));
        ASSERT_GT(bytes.size(), 26);
        EXPECT_EQ(bytes.mid(12, 4), "IHDR");
        EXPECT_EQ(int(bytes[24]), 8); // bit depth
        EXPECT_EQ(int(bytes[25]), c.colourType);
        EXPECT_EQ(readBack(path("a.png")), c.image.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(CGImageWriterTest, BmpIsTwentyFourBitsAtScreenResolution)
{
    ASSERT_TRUE(CGImageWriter(path("a.bmp"), ImageFormat::BMP).Write(sampleImage()));
    const QByteArray bytes = readAll(path("a.bmp"));
    ASSERT_GT(bytes.size(), 54);
    EXPECT_EQ(int(bytes[28]), 24); // bits per pixel
    EXPECT_EQ(bytes.mid(30, 4), QByteArray(4, '\0')); // BI_RGB
}

TEST_F(CGImageWriterTest, JpegQualityReachesTheQuantisationTables)
{
    // Quality 100 makes every quantiser 1; the default 75 does not.
    for (int quality : { 100, 75 }) {
        SCOPED_TRACE(quality);
        CGImageWriter writer(path("a.jpg"), ImageFormat::JPEG);
        if (quality != 75)
            writer.SetQuality(quality);
        ASSERT_TRUE(writer.Write(capturetest::noiseImage(32, 32)));
        const QByteArray bytes = readAll(path("a.jpg"));
        const qsizetype table = bytes.indexOf("\xFF\xDB");
        ASSERT_GE(table, 0);
        const QByteArray values = bytes.mid(table + 5, 64);
        EXPECT_EQ(values == QByteArray(64, '\1'), quality == 100);
    }
}

TEST_F(CGImageWriterTest, TiffIsLzwCompressedRgb)
{
    ASSERT_TRUE(CGImageWriter(path("a.tif"), ImageFormat::TIFF).Write(sampleImage()));
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path("a.tif").toLocal8Bit().constData(), "r"), TIFFClose);
    ASSERT_TRUE(tiff);
    quint16 compression = 0, samples = 0, bits = 0, photometric = 0;
    TIFFGetField(tiff.get(), TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    EXPECT_EQ(compression, COMPRESSION_LZW);
    EXPECT_EQ(samples, 3);
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(photometric, PHOTOMETRIC_RGB);

    std::vector<quint32> pixels(6 * 4);
    ASSERT_TRUE(TIFFReadRGBAImageOriented(tiff.get(), 6, 4, pixels.data(), ORIENTATION_TOPLEFT, 0));
    EXPECT_EQ(TIFFGetR(pixels[0]), 255u); // transparent became white
    EXPECT_EQ(TIFFGetB(pixels[5]), quint32(qBlue(sampleImage().pixel(5, 0))));
}

TEST_F(CGImageWriterTest, GifHasAtMostTwoHundredFiftySixColours)
{
    ASSERT_TRUE(CGImageWriter(path("a.gif"), ImageFormat::GIF).Write(capturetest::noiseImage(64, 48)));
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path("a.gif").toLocal8Bit().constData(), &error);
    ASSERT_TRUE(gif);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 64);
    EXPECT_EQ(gif->SHeight, 48);
    ASSERT_TRUE(gif->SColorMap);
    EXPECT_LE(gif->SColorMap->ColorCount, 256);
    EXPECT_EQ(gif->ImageCount, 1);
    DGifCloseFile(gif, &error);
}

TEST_F(CGImageWriterTest, RefusesWhatItCannotWrite)
{
    EXPECT_FALSE(CGImageWriter(path("a.png"), ImageFormat::PNG).Write(QImage()));
    CGImageWriter noPath(QString(), ImageFormat::PNG);
    EXPECT_FALSE(noPath.Write(sampleImage()));
    EXPECT_EQ(noPath.Status(), ImageStatus::InvalidParameter);

    CGImageWriter missingFolder(path("missing/a.png"), ImageFormat::PNG);
    EXPECT_FALSE(missingFolder.Write(sampleImage()));
    EXPECT_NE(missingFolder.Status(), ImageStatus::Ok);
    EXPECT_FALSE(QFile::exists(path("missing")));
}

TEST_F(CGImageWriterTest, ReplacesAnExistingFileWhole)
{
    QFile old(path("a.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    ASSERT_TRUE(CGImageWriter(path("a.png"), ImageFormat::PNG).Write(sampleImage()));
    EXPECT_EQ(readBack(path("a.png")), sampleImage());
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList { "a.png" });
}

TEST_F(CGImageWriterTest, FullDiskKeepsThePreviousFile)
{
    const QString mountPoint = path("small");
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    if (::mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    const QString target = mountPoint + "/shot.png";
    {
        QFile previous(target);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous capture");
    }
    // Noise does not compress: far more than the 64 KiB left.
    const QImage large = capturetest::noiseImage(256, 256);
    CGImageWriter writer(target, ImageFormat::PNG);
    EXPECT_FALSE(writer.Write(large));
    EXPECT_EQ(capture::statusName(int(writer.Status())), "Win32Error");

    EXPECT_EQ(writer.SystemError(), ENOSPC);

    // A full disk stays full: it is reported at once, with the system's reason, instead
    // of after ten minutes of retries.
    std::mutex saveLock;
    const auto error = capture::saveWithRetries(
        large, target, ImageFormat::PNG, 0, saveLock, { .attempts = 3, .interval = std::chrono::minutes(10) });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, QString("Failed to save an image file: %1!\n%2").arg(target, qt_error_string(ENOSPC)));

    EXPECT_EQ(readAll(target), "previous capture");
    EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden), QStringList { "shot.png" });
    ::umount(mountPoint.toLocal8Bit().constData());
}

TEST(ImageStatusTest, NamesFollowTheStatusNumbers)
{
    struct Case
    {
        int status;
        const char* name;
    };
    const Case cases[] = { { 0, "Ok" }, { 1, "GenericError" }, { 7, "Win32Error" }, { 12, "AccessDenied" },
        { 21, "ProfileNotFound" }, { 22, "ProfileNotFound" }, { 1000, "ProfileNotFound" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(capture::statusName(c.status), c.name);
    }
}

TEST(SaveToFileFormatTest, AcceptsOnlyTheWritableFormats)
{
    EXPECT_TRUE(capture::isSaveToFileFormat(ImageFormat::Icon));
    EXPECT_TRUE(capture::isSaveToFileFormat(ImageFormat::GIF));
    EXPECT_FALSE(capture::isSaveToFileFormat(ImageFormat::EXIF));
    EXPECT_FALSE(capture::isSaveToFileFormat(ImageFormat::Undefined));
    EXPECT_FALSE(capture::isSaveToFileFormat(ImageFormat::EMF));
}

TEST(SaveWithRetriesTest, SucceedsOnTheFirstGoodAttempt)
{
    QTemporaryDir folder;
    std::mutex saveLock;
    const QString target = folder.filePath("a.jpg");
    EXPECT_FALSE(capture::saveWithRetries(sampleImage(), target, ImageFormat::Undefined, 100, saveLock).has_value());
    EXPECT_TRUE(readAll(target).startsWith("\xFF\xD8"));
}

TEST(SaveWithRetriesTest, CancelEndsTheRetriesAtOnce)
{
    QTemporaryDir folder;
    std::mutex saveLock;
    platform::SyncEvent cancel;
    cancel.set();
    // Without the cancel the second attempt would come ten minutes later: the test
    // would hang until its time-out.
    const QString target = folder.filePath("missing/a.png");
    const auto error = capture::saveWithRetries(
        sampleImage(), target, ImageFormat::PNG, 0, saveLock, {.interval = std::chrono::minutes(10), .cancel = &cancel});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, QStringLiteral("Failed to save an image file: %1!\n%2").arg(target, qt_error_string(ENOENT)));
}
