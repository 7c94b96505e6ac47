#include "capture/image/ImageClipboard.h"

#include "tests/capture/TestImages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using capture::ClipboardFormats;
using capture::ClipboardPicture;

namespace {

quint32 field32(const QByteArray& bytes, int offset)
{
    quint32 value = 0;
    std::memcpy(&value, bytes.constData() + offset, 4);
    return value;
}

quint16 field16(const QByteArray& bytes, int offset)
{
    quint16 value = 0;
    std::memcpy(&value, bytes.constData() + offset, 2);
    return value;
}

constexpr QRgb kBackground = 0x00336699;

} // namespace

TEST(ImageClipboardTest, BitmapAloneIsThePictureOverTheBackground)
{
    const ClipboardPicture picture(
        capturetest::sampleImage(), ClipboardFormats { false, true, false, false }, kBackground);
    EXPECT_EQ(picture.types(), (QStringList { "image/png", "image/bmp" }));
    const QImage png = QImage::fromData(picture.data("image/png"), "PNG");
    const QImage bmp = QImage::fromData(picture.data("image/bmp"), "BMP");
    for (const QImage& image : { png, bmp }) {
        ASSERT_EQ(image.size(), QSize(6, 4));
        EXPECT_EQ(image.pixel(0, 0), 0xFF336699); // transparent: the background, opaque
        EXPECT_EQ(image.pixel(5, 3), capturetest::sampleImage().pixel(5, 3));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 255);
        }
    }
}

TEST(ImageClipboardTest, DibFormatsKeepTheAlphaChannel)
{
    struct Case
    {
        const char* name;
        bool dib;
        bool dibv5;
        quint32 headerSize;
        quint32 compression;
    };
    const Case cases[]
        = { { "dib", true, false, 40, 0 }, { "dibv5", false, true, 124, 3 }, { "both", true, true, 124, 3 } };
    const QImage image = capturetest::sampleImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipboardPicture picture(image, ClipboardFormats { false, false, c.dib, c.dibv5 }, kBackground);
        EXPECT_EQ(QImage::fromData(picture.data("image/png"), "PNG").convertToFormat(QImage::Format_ARGB32), image);

        const QByteArray bmp = picture.data("image/bmp");
        ASSERT_EQ(bmp.size(), 14 + int(c.headerSize) + 6 * 4 * 4);
        EXPECT_EQ(field32(bmp, 10), 14 + c.headerSize);
        EXPECT_EQ(field32(bmp, 14), c.headerSize);
        EXPECT_EQ(qint32(field32(bmp, 22)), 4); // positive: rows bottom-up
        EXPECT_EQ(field16(bmp, 26), 1);
        EXPECT_EQ(field16(bmp, 28), 32);
        EXPECT_EQ(field32(bmp, 30), c.compression);
        EXPECT_EQ(field32(bmp, 34), 6u * 4 * 4);
        if (c.headerSize == 124) {
            EXPECT_EQ(field32(bmp, 54), 0x00FF0000u);
            EXPECT_EQ(field32(bmp, 58), 0x0000FF00u);
            EXPECT_EQ(field32(bmp, 62), 0x000000FFu);
            EXPECT_EQ(field32(bmp, 66), 0xFF000000u);
            EXPECT_EQ(field32(bmp, 70), 0x57696E20u);
        }
        // The first stored row is the bottom one; (1,0), half transparent, is in the last.
        const int pixels = 14 + int(c.headerSize);
        EXPECT_EQ(field32(bmp, pixels), image.pixel(0, 3));
        EXPECT_EQ(field32(bmp, pixels + 3 * 24 + 4), image.pixel(1, 0));
    }
}

TEST(ImageClipboardTest, OffersNothingItCannotHonour)
{
    QImage rgb(4, 4, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    struct Case
    {
        const char* name;
        QImage image;
        ClipboardFormats formats;
    };
    const Case cases[] = {
        { "no format asked for", capturetest::sampleImage(), {} },
        { "no image", QImage(), { false, true, true, true } },
        { "dib of an image without alpha", rgb, { false, false, true, false } },
        { "dibv5 of an image without alpha", rgb, { false, false, false, true } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipboardPicture picture(c.image, c.formats, kBackground);
        EXPECT_TRUE(picture.isEmpty());
        EXPECT_TRUE(picture.data("image/png").isEmpty());
        EXPECT_FALSE(capture::putOnClipboard(picture));
    }
}

TEST(ImageClipboardTest, MetafileIsOfferedAsSvg)
{
    const ClipboardPicture picture(capturetest::sampleImage(), ClipboardFormats { true, false, false, false }, 0);
    EXPECT_EQ(picture.types(), QStringList { "image/svg+xml" });
    EXPECT_TRUE(picture.data("image/svg+xml").contains("<svg"));
    EXPECT_TRUE(picture.data("image/png").isEmpty()); // not offered
}

TEST(ImageClipboardTest, PutReplacesTheClipboardContents)
{
    const ClipboardPicture picture(
        capturetest::sampleImage(), ClipboardFormats { false, true, false, true }, kBackground);
    ASSERT_TRUE(capture::putOnClipboard(picture));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_EQ(mime->formats(), picture.types());
    EXPECT_EQ(mime->data("image/png"), picture.data("image/png"));
    EXPECT_EQ(mime->data("image/bmp"), picture.data("image/bmp"));
    EXPECT_TRUE(mime->data("text/plain").isEmpty());
}
