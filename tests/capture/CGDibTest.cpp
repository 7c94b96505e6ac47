#include "capture/image/CGDib.h"

#include "capture/CMonitors.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Common::CGDib;

// A w x h image whose pixels are all `pixel`.
CGDib filled(int w, int h, QRgb pixel, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    image.fill(pixel);
    CGDib dib;
    EXPECT_TRUE(dib.SetBitmap(image));
    return dib;
}

QRgb pixelAt(const CGDib& dib, int x, int y)
{
    return dib.GetBitmap().pixel(x, y);
}

TEST(CGDibTest, CreateGivesTransparentBlackAndRefusesEmptySizes)
{
    CGDib dib;
    ASSERT_TRUE(dib.Create(3, 2));
    EXPECT_EQ(dib.GetBitmap().format(), QImage::Format_ARGB32);
    EXPECT_EQ(dib.GetBitmap().size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixelAt(dib, x, y), 0u);

    EXPECT_FALSE(dib.Create(0, 5));
    EXPECT_FALSE(dib.Create(5, -1));
    EXPECT_EQ(dib.GetBitmap().size(), QSize(3, 2)) << "a failed Create keeps the image";
}

TEST(CGDibTest, GrayscaleUsesIntegerWeightsAndMakesOpaque)
{
    struct Case
    {
        const char* name;
        QRgb in;
        int gray;
    };
    const Case cases[] = {
        { "red", qRgb(255, 0, 0), 76 }, { "green", qRgb(0, 255, 0), 150 }, { "blue", qRgb(0, 0, 255), 28 },
        { "mixed truncates", qRgb(10, 20, 30), 18 }, // (300 + 1180 + 330) / 100
        { "white", qRgb(255, 255, 255), 255 }, { "transparent red keeps its colour", qRgba(255, 0, 0, 0), 76 },
        { "half transparent", qRgba(100, 200, 50, 128), 153 }, // (3000 + 11800 + 550) / 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGDib dib = filled(2, 1, c.in);
        ASSERT_TRUE(dib.ConvertToGrayscale());
        EXPECT_EQ(pixelAt(dib, 1, 0), qRgb(c.gray, c.gray, c.gray));
    }
    CGDib empty;
    EXPECT_FALSE(empty.ConvertToGrayscale());
}

TEST(CGDibTest, SilhouetteTakesColourAndCutsAlpha)
{
    // colour alpha 200 cuts 55 from every source alpha
    struct Case
    {
        const char* name;
        int sourceAlpha;
        int alpha;
    };
    const Case cases[] = { { "opaque", 255, 200 }, { "exactly the cut", 55, 0 }, { "above the cut", 100, 45 },
        { "below the cut floors at 0", 20, 0 }, { "transparent", 0, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CGDib dib = filled(1, 1, qRgba(240, 130, 7, c.sourceAlpha));
        const auto silhouette = dib.CreateSilhouette(qRgba(10, 20, 30, 200));
        ASSERT_TRUE(silhouette);
        EXPECT_EQ(pixelAt(*silhouette, 0, 0), qRgba(10, 20, 30, c.alpha));
    }
    EXPECT_FALSE(CGDib().CreateSilhouette(qRgb(0, 0, 0)));
}

TEST(CGDibTest, TransparentKeyClearsKeyAndMakesOtherTransparentPixelsOpaque)
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFF010203u); // key colour
    image.setPixel(1, 0, 0x80010203u); // key colour, half transparent
    image.setPixel(2, 0, 0x00FFFFFFu); // another colour, transparent
    image.setPixel(3, 0, 0x80445566u); // another colour, half transparent
    CGDib dib;
    ASSERT_TRUE(dib.SetBitmap(image));
    ASSERT_TRUE(dib.ApplyTransparentColor(QColor(1, 2, 3)));
    EXPECT_EQ(pixelAt(dib, 0, 0), 0x00010203u);
    EXPECT_EQ(pixelAt(dib, 1, 0), 0x00010203u);
    EXPECT_EQ(pixelAt(dib, 2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(pixelAt(dib, 3, 0), 0x80445566u);
}

TEST(CGDibTest, TransparentKeyConvertsToArgbFirst)
{
    CGDib dib = filled(2, 2, qRgb(9, 9, 9), QImage::Format_RGB32);
    ASSERT_TRUE(dib.ApplyTransparentColor(QColor(9, 9, 9)));
    EXPECT_EQ(dib.GetBitmap().format(), QImage::Format_ARGB32);
    EXPECT_EQ(pixelAt(dib, 1, 1), 0x00090909u);
}

struct ShadowCase
{
    const char* name;
    int opacity, shadowSize, enlarge, blur, angle, distance;
    QSize size;
    QRect offset;
};

// On a 100 x 80 image; sizes and offsets worked out by hand.
const ShadowCase kShadowCases[] = {
    { "option defaults", 50, 100, 16, 16, 0, 0, { 117, 97 }, { 9, 9, 100, 80 } },
    { "session fallback, 45 degrees", 127, 100, 0, 10, 45, 8, { 105, 85 }, { 0, 0, 100, 80 } },
    { "distance 0 still adds a pixel left and top", 50, 100, 0, 10, 0, 0, { 101, 81 }, { 1, 1, 100, 80 } },
    { "shadow inside the image", 50, 50, 0, 10, 0, 0, { 100, 80 }, { 0, 0, 100, 80 } },
    { "negative enlarge as large as the side removes it", 50, 100, -81, 10, 0, 30, { 100, 80 }, { 0, 0, 100, 80 } },
    { "negative enlarge shrinks", 50, 100, -20, 10, 0, 30, { 120, 80 }, { 0, 0, 100, 80 } },
    { "downward", 50, 100, 0, 10, 90, 10, { 101, 90 }, { 1, 0, 100, 80 } },
    { "to the left", 50, 100, 0, 10, 180, 10, { 111, 81 }, { 11, 1, 100, 80 } },
};

TEST(CGDibTest, DropShadowGeometry)
{
    for (const ShadowCase& c : kShadowCases) {
        SCOPED_TRACE(c.name);
        for (const bool measureOnly : { true, false }) {
            SCOPED_TRACE(measureOnly ? "measure only" : "applied");
            CGDib dib = filled(100, 80, qRgb(200, 100, 50));
            const quint32 before = dib.GetPixelChecksum();
            QSize size;
            QRect offset;
            ASSERT_TRUE(dib.ApplyDropShadow(&size, &offset, QColor(0, 0, 255), c.opacity, c.shadowSize, c.enlarge,
                c.blur, c.angle, c.distance, measureOnly));
            EXPECT_EQ(size, c.size);
            EXPECT_EQ(offset, c.offset);
            if (measureOnly || c.size == QSize(100, 80)) {
                EXPECT_EQ(dib.GetPixelChecksum(), before) << "the pixels must not change";
                continue;
            }
            EXPECT_EQ(dib.GetBitmap().size(), c.size);
            EXPECT_EQ(dib.GetBitmap().format(), QImage::Format_ARGB32);
            CGDib inner;
            ASSERT_TRUE(inner.CopyFrom(dib, offset));
            EXPECT_EQ(inner.GetPixelChecksum(), before) << "the image lies unchanged at the offset";
        }
    }
}

TEST(CGDibTest, DropShadowCoreHasColourAndOpacity)
{
    // The shadow lies 50 px to the right; its core right of the image is solid.
    CGDib dib = filled(100, 80, qRgb(200, 100, 50));
    QSize size;
    QRect offset;
    ASSERT_TRUE(dib.ApplyDropShadow(&size, &offset, QColor(0, 0, 255), 50, 100, 0, 4, 0, 50));
    ASSERT_EQ(size, QSize(150, 81));
    const QRgb core = pixelAt(dib, 130, 40);
    EXPECT_EQ(qRgb(qRed(core), qGreen(core), qBlue(core)), qRgb(0, 0, 255));
    EXPECT_NEAR(qAlpha(core), 127, 1); // 50 % of 255, integer
    // The outline of the shadow fades to nothing; beyond it the canvas is transparent white.
    EXPECT_LT(qAlpha(pixelAt(dib, 149, 40)), 40);
    EXPECT_LT(qAlpha(pixelAt(dib, 140, 0)), 40);
    EXPECT_EQ(pixelAt(dib, 48, 0), 0x00FFFFFFu) << "above the image, left of the shadow";
    EXPECT_EQ(pixelAt(dib, 0, 0), 0x00FFFFFFu);
}

TEST(CGDibTest, DropShadowOfEmptyImageFails)
{
    CGDib dib;
    QSize size;
    QRect offset;
    EXPECT_FALSE(dib.ApplyDropShadow(&size, &offset, QColor(0, 0, 0), 50, 100, 16, 16, 0, 0));
}

// The points where each arc after the first begins: QPainterPath joins them with lines.
std::vector<QPointF> lineTargets(const QPainterPath& path)
{
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isLineTo())
            points.emplace_back(element.x, element.y);
    }
    return points;
}

TEST(CGDibTest, RoundRectPathCorners)
{
    struct Case
    {
        const char* name;
        int radius;
        std::vector<QPointF> arcStarts;
    };
    // rectangle (0, 0, 100, 50): the right and bottom edges lie at 99 and 49
    const Case cases[] = {
        { "diameter 10", 5, { { 94, 0 }, { 99, 44 }, { 5, 49 } } },
        { "diameter 20 draws 21-pixel arcs", 10, { { 88.5, 0 }, { 99, 38.5 }, { 10.5, 49 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPainterPath path;
        path.addRect(5, 5, 5, 5); // cleared first
        Common::AddRoundRectToPath(QRect(0, 0, 100, 50), c.radius, path);
        EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 99, 49));
        const std::vector<QPointF> targets = lineTargets(path);
        for (const QPointF& start : c.arcStarts) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(start.x()).arg(start.y()).toStdString());
            EXPECT_NE(std::find(targets.begin(), targets.end(), start), targets.end());
        }
    }
    QPainterPath square;
    Common::AddRoundRectToPath(QRect(0, 0, 100, 50), 0, square);
    EXPECT_EQ(square.boundingRect(), QRectF(0, 0, 100, 50));
}

TEST(CGDibTest, ResizeKeepsAspectWithOneSideZero)
{
    struct Case
    {
        const char* name;
        QSize from;
        int width, height;
        QSize to;
    };
    const Case cases[] = {
        { "height from width", { 200, 100 }, 50, 0, { 50, 25 } },
        { "width from height", { 200, 100 }, 0, 50, { 100, 50 } },
        { "negative counts as 0", { 200, 100 }, -1, 50, { 100, 50 } },
        { "both given", { 200, 100 }, 30, 70, { 30, 70 } },
        { "single precision rounds up to 450", { 1920, 1080 }, 800, 0, { 800, 450 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGDib dib = filled(c.from.width(), c.from.height(), qRgb(1, 2, 3), QImage::Format_RGB32);
        ASSERT_TRUE(dib.Resize(c.width, c.height));
        EXPECT_EQ(dib.GetBitmap().size(), c.to);
        EXPECT_EQ(dib.GetBitmap().format(), QImage::Format_ARGB32);
        EXPECT_EQ(pixelAt(dib, 0, 0), qRgb(1, 2, 3));
    }
}

TEST(CGDibTest, ResizeWithoutAResultKeepsTheImage)
{
    struct Case
    {
        const char* name;
        int width, height;
    };
    const Case cases[] = { { "both 0", 0, 0 }, { "both negative", -4, -1 }, { "side truncates to 0", 1, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGDib dib = filled(200, 100, qRgb(1, 2, 3));
        EXPECT_FALSE(dib.Resize(c.width, c.height));
        EXPECT_EQ(dib.GetBitmap().size(), QSize(200, 100));
    }
}

TEST(CGDibTest, ChecksumIsCrc32OfBlueGreenRedAlphaRows)
{
    EXPECT_EQ(CGDib().GetPixelChecksum(), 0u);
    EXPECT_EQ(filled(1, 1, 0x00000000u).GetPixelChecksum(), 0x2144DF1Cu);
    EXPECT_EQ(filled(1, 1, 0x01020304u).GetPixelChecksum(), 0xE951A406u); // bytes 04 03 02 01

    QImage twoRows(1, 2, QImage::Format_ARGB32);
    twoRows.setPixel(0, 0, 0x01020304u);
    twoRows.setPixel(0, 1, 0xFFFFFFFFu);
    CGDib dib;
    ASSERT_TRUE(dib.SetBitmap(twoRows));
    EXPECT_EQ(dib.GetPixelChecksum(), 0x7E936356u) << "top row first, no gap";
}

TEST(CGDibTest, ChecksumFollowsPixelsNotHistory)
{
    // Same pixels reached three ways: drawn, converted from RGB32, and cut from a larger image.
    CGDib drawn;
    ASSERT_TRUE(drawn.Create(4, 3));
    {
        QImage canvas = drawn.GetBitmap();
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), QColor(10, 20, 30));
        painter.end();
        ASSERT_TRUE(drawn.SetBitmap(canvas));
    }
    const CGDib converted = filled(4, 3, qRgb(10, 20, 30), QImage::Format_RGB32);
    const CGDib big = filled(10, 10, qRgb(10, 20, 30));
    CGDib cut;
    ASSERT_TRUE(cut.CopyFrom(big, QRect(3, 3, 4, 3)));

    EXPECT_EQ(drawn.GetPixelChecksum(), converted.GetPixelChecksum());
    EXPECT_EQ(drawn.GetPixelChecksum(), cut.GetPixelChecksum());
    EXPECT_NE(drawn.GetPixelChecksum(), filled(4, 3, qRgb(10, 20, 31)).GetPixelChecksum());
}

TEST(CGDibTest, CopyFromKeepsTheImageWhenItCannot)
{
    CGDib dib = filled(5, 5, qRgb(1, 1, 1));
    const CGDib source = filled(10, 10, qRgb(2, 2, 2));
    EXPECT_FALSE(dib.CopyFrom(CGDib()));
    EXPECT_FALSE(dib.CopyFrom(source, QRect(8, 8, 5, 5)));
    EXPECT_FALSE(dib.CopyFrom(source, QRect(2, 2, 0, 3)));
    EXPECT_EQ(pixelAt(dib, 0, 0), qRgb(1, 1, 1));
    EXPECT_EQ(dib.GetBitmap().size(), QSize(5, 5));

    ASSERT_TRUE(dib.CopyFrom(source, QRect(8, 8, 2, 2)));
    EXPECT_EQ(dib.GetBitmap().size(), QSize(2, 2));
    EXPECT_EQ(pixelAt(dib, 1, 1), qRgb(2, 2, 2));
}

TEST(CGDibTest, DeviceDependentPicturesHaveNoAlpha)
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(40, 50, 60, 0));
    CGDib dib;
    ASSERT_TRUE(dib.FromHBITMAP(picture, QRect(1, 0, 1, 2)));
    EXPECT_EQ(dib.GetBitmap().size(), QSize(1, 2));
    EXPECT_EQ(pixelAt(dib, 0, 1), qRgb(40, 50, 60));

    ASSERT_TRUE(dib.FromDIBSection(picture, QImage::Format_ARGB32));
    EXPECT_EQ(pixelAt(dib, 0, 0), qRgba(40, 50, 60, 0)) << "a 32-bit section keeps its alpha";
}

TEST(CGDibTest, DrawBlendsByAlphaAndSkipsZero)
{
    const CGDib red = filled(2, 2, qRgb(255, 0, 0));
    struct Case
    {
        const char* name;
        int alpha;
        int redOut;
    };
    const Case cases[] = { { "alpha 0 draws nothing", 0, 0 }, { "half", 128, 128 }, { "opaque", 255, 255 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage target(4, 4, QImage::Format_ARGB32);
        target.fill(qRgb(0, 0, 0));
        QPainter painter(&target);
        red.Draw(painter, 1, 1, -1, -1, CGDib::InterpolationModeInvalid, c.alpha);
        painter.end();
        EXPECT_NEAR(qRed(target.pixel(2, 2)), c.redOut, 1);
        EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(target.pixel(3, 3), qRgb(0, 0, 0)) << "own size is 2 x 2";
    }
}

TEST(CGDibTest, DrawTransformedFillsTheParallelogram)
{
    const CGDib green = filled(2, 2, qRgb(0, 255, 0));
    QImage target(10, 10, QImage::Format_ARGB32);
    target.fill(qRgb(0, 0, 0));
    QPainter painter(&target);
    // a 2 x 2 image stretched to 8 wide and 4 high at (1, 2); the lower-right corner is ignored
    ASSERT_TRUE(green.DrawTransformed(painter, { QPointF(1, 2), QPointF(9, 2), QPointF(0, 0), QPointF(1, 6) },
        CGDib::InterpolationModeNearestNeighbor));
    painter.end();
    EXPECT_EQ(target.pixel(1, 2), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(8, 5), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(9, 5), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(8, 6), qRgb(0, 0, 0));
}

TEST(CGDibTest, DarkenBlendsBlackAtA4)
{
    CGDib dib = filled(2, 2, qRgb(255, 255, 255));
    ASSERT_TRUE(dib.Darken());
    const QRgb pixel = pixelAt(dib, 1, 1);
    EXPECT_NEAR(qRed(pixel), 91, 1); // 255 * (255 - 164) / 255
    EXPECT_EQ(qAlpha(pixel), 255);
    EXPECT_FALSE(CGDib().Darken());
}

// Under the offscreen platform there is no X display: the grab fails and the image stays.
TEST(CGDibTest, GrabWithoutDisplayFailsAndKeepsTheImage)
{
    CGDib dib = filled(3, 3, qRgb(7, 8, 9));
    EXPECT_FALSE(dib.GrabScreen(QRect(0, 0, 10, 10), QImage::Format_ARGB32, true));
    EXPECT_EQ(dib.GetBitmap().size(), QSize(3, 3));
    EXPECT_EQ(pixelAt(dib, 0, 0), qRgb(7, 8, 9));
    EXPECT_TRUE(Common::CaptureScreenBitmap(QRect(0, 0, 10, 10), false, nullptr).isNull());

    const CMonitors monitors; // Qt's screens stand in
    ASSERT_GE(monitors.GetCount(), 1);
    EXPECT_TRUE(GetVirtualScreenRect().contains(monitors.GetMonitor(0).GetRect()));
}

} // namespace
