#include "capture/image/CGColorQuantizer.h"

#include "tests/capture/TestImages.h"

#include <gtest/gtest.h>

#include <set>

using Common::CGColorQuantizer;

namespace {

QImage grayImage(int width, int height, std::initializer_list<int> values)
{
    QImage image(width, height, QImage::Format_RGB32);
    auto value = values.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++value)
            image.setPixel(x, y, qRgb(*value, *value, *value));
    }
    return image;
}

} // namespace

TEST(CGColorQuantizerTest, ColoursAgreeingInTheirTopSevenBitsShareTheirAverage)
{
    CGColorQuantizer quantizer;
    quantizer.AddPixel(10, 20, 30);
    quantizer.AddPixel(11, 21, 31);
    quantizer.AddPixel(11, 20, 31);
    quantizer.AddPixel(12, 20, 30); // 12 and 10 differ in their top seven bits
    const QList<QRgb> palette = quantizer.GetPalette();
    ASSERT_EQ(palette.size(), 2);
    // Leaves come in child order: the reds first differ in bit 2, clear in 10 and set in 12.
    EXPECT_EQ(palette[0], qRgb(10, 20, 30)); // (32/3, 61/3, 92/3) by integer division
    EXPECT_EQ(palette[1], qRgb(12, 20, 30));
}

TEST(CGColorQuantizerTest, PaletteNeverExceedsTwoHundredFiftySixEntries)
{
    CGColorQuantizer quantizer;
    for (int i = 0; i < 1 << 15; ++i) {
        quantizer.AddPixel((i * 8) & 0xFF, (i >> 5) * 8 & 0xFF, (i >> 10) * 8 & 0xFF);
        ASSERT_LE(quantizer.LeafCount(), 256);
    }
    EXPECT_EQ(quantizer.GetPalette().size(), quantizer.LeafCount());
    EXPECT_GT(quantizer.LeafCount(), 64);
}

TEST(CGColorQuantizerTest, DiffusionSpreadsTheErrorBySevenTwoFourOneSixteenths)
{
    // Worked by hand in black and white. With the usual 7/3/5/1 weights, or with shares
    // rounded down instead of toward zero, the pixel at (1,1) would come out black.
    const QImage image = grayImage(3, 2, { 192, 235, 197, 52, 138, 220 });
    const QImage indexed = CGColorQuantizer::Diffuse(image, { qRgb(0, 0, 0), qRgb(255, 255, 255) });
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    const uchar expected[2][3] = { { 1, 1, 1 }, { 0, 1, 1 } };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(indexed.pixelIndex(x, y), expected[y][x]) << x << "," << y;
    }
}

TEST(CGColorQuantizerTest, ImageWithFewColoursKeepsThemExactly)
{
    QImage image = capturetest::sampleImage();
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(128, 128, 255));
    const QImage indexed = CGColorQuantizer::Quantize(image);
    ASSERT_FALSE(indexed.isNull());
    EXPECT_EQ(indexed.colorCount(), 24);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(indexed.pixel(x, y), image.pixel(x, y) | 0xFF000000) << x << "," << y;
    }
}

TEST(CGColorQuantizerTest, NoisyImageUsesAFullPaletteAndKeepsItsMeanColour)
{
    const QImage noise = capturetest::noiseImage(128, 128);
    const QImage indexed = CGColorQuantizer::Quantize(noise);
    ASSERT_EQ(indexed.size(), noise.size());
    EXPECT_LE(indexed.colorCount(), 256);
    std::set<int> used;
    double sourceRed = 0, quantizedRed = 0;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            used.insert(indexed.pixelIndex(x, y));
            sourceRed += qRed(noise.pixel(x, y));
            quantizedRed += qRed(indexed.pixel(x, y));
        }
    }
    EXPECT_GT(used.size(), 200u);
    // Diffusion carries each pixel's error on, so the average survives the reduction.
    EXPECT_NEAR(quantizedRed / sourceRed, 1.0, 0.02);
}
