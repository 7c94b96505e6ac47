// libtiff and libgif, with what they bring, are opened by the program when a capture is
// first saved in their format, not at its start; what reaches them comes back whole.
#include "capture/image/ImageEncoders.h"
#include "tests/support/LoadedLibrary.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Four colours in blocks: every reader gives them back exactly, a GIF's palette too.
QImage blocks()
{
    QImage image(37, 23, QImage::Format_RGB32);
    const QRgb colours[] = { qRgb(200, 30, 40), qRgb(10, 120, 250), qRgb(255, 255, 255), qRgb(0, 0, 0) };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[(x / 8 + y / 6) % 4]);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

struct OnDemandFormat
{
    const char* name;
    const char* soname;
    QByteArray (*encode)(const QImage&);
    QByteArray magic;
};

TEST(EncoderLibrariesTest, TiffAndGifLibrariesAreOpenedAtTheirFirstSaveAndWriteWholeFiles)
{
    const OnDemandFormat formats[] = {
        { "TIFF", "libtiff.so.6", capture::encodeTiff, QByteArray("II*\0", 4) },
        { "GIF", "libgif.so.7", capture::encodeGif, QByteArray("GIF89a") },
    };
    const QImage image = blocks();
    for (const OnDemandFormat& format : formats) {
        SCOPED_TRACE(format.name);
        EXPECT_FALSE(testsupport::isLoaded(format.soname)) << "loaded before the first save";
        const QByteArray bytes = format.encode(image);
        EXPECT_TRUE(testsupport::isLoaded(format.soname));
        ASSERT_TRUE(bytes.startsWith(format.magic));
        const QImage read = QImage::fromData(bytes, format.name);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
    }
}

} // namespace
