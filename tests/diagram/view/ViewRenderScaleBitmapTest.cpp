#include "diagram/view/ScaleBitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A picture whose rows are given as red values; green and blue are 255 - red and red / 2,
// so every channel is checked.
QImage Picture(const std::vector<std::vector<int>>& rows)
{
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int red = rows[std::size_t(y)][std::size_t(x)];
            image.setPixel(x, y, qRgb(red, 255 - red, red / 2));
        }
    }
    return image;
}

std::vector<std::vector<QRgb>> Pixels(const QImage& image)
{
    std::vector<std::vector<QRgb>> pixels;
    for (int y = 0; y < image.height(); ++y) {
        pixels.emplace_back();
        for (int x = 0; x < image.width(); ++x)
            pixels.back().push_back(image.pixel(x, y) | 0xFF000000);
    }
    return pixels;
}

struct ScaleCase
{
    const char* name;
    std::vector<std::vector<int>> source;
    QSize size;
    // Each expected pixel as its three channels, worked out from the covered areas and
    // rounded to whole values.
    std::vector<std::vector<QRgb>> expected;
};

TEST(ViewRenderScaleBitmapTest, ResamplesByCoveredArea)
{
    const auto px = [](int r, int g, int b) { return qRgb(r, g, b); };
    const ScaleCase cases[] = {
        // Each target pixel is the mean of one 2 x 2 block: (0 + 100 + 100 + 200) / 4 = 100
        // for red, (255 + 155 + 155 + 55) / 4 = 155 for green, (0 + 50 + 50 + 100) / 4 = 50.
        { "4 x 4 to 2 x 2 averages each block",
            { { 0, 100, 255, 255 }, { 100, 200, 255, 255 }, { 10, 10, 0, 1 }, { 10, 10, 3, 0 } }, { 2, 2 },
            { { px(100, 155, 50), px(255, 0, 127) }, { px(10, 245, 5), px(1, 254, 0) } } },
        { "2 x 2 to 4 x 4 repeats each pixel", { { 0, 100 }, { 200, 255 } }, { 4, 4 },
            { { px(0, 255, 0), px(0, 255, 0), px(100, 155, 50), px(100, 155, 50) },
                { px(0, 255, 0), px(0, 255, 0), px(100, 155, 50), px(100, 155, 50) },
                { px(200, 55, 100), px(200, 55, 100), px(255, 0, 127), px(255, 0, 127) },
                { px(200, 55, 100), px(200, 55, 100), px(255, 0, 127), px(255, 0, 127) } } },
        // 2/3 of the first pixel and 1/3 of the second: 33.3 red, 221.7 green, 16.7 blue.
        { "3 to 2 splits the middle pixel", { { 0, 100, 200 } }, { 2, 1 }, { { px(33, 222, 17), px(167, 88, 83) } } },
        // The middle target pixel lies half on each source pixel.
        { "2 to 3 mixes across the boundary", { { 0, 100 } }, { 3, 1 },
            { { px(0, 255, 0), px(50, 205, 25), px(100, 155, 50) } } },
        // The centre pixel covers 1/9 of each target pixel: 255 / 9 = 28.3; the others add
        // nothing to red and their full weight to green: 255 * 8 / 9 = 226.7.
        { "3 x 3 to 2 x 2 spreads the centre over all four", { { 0, 0, 0 }, { 0, 255, 0 }, { 0, 0, 0 } }, { 2, 2 },
            { { px(28, 227, 14), px(28, 227, 14) }, { px(28, 227, 14), px(28, 227, 14) } } },
        { "the same size keeps every pixel", { { 7, 8 }, { 9, 250 } }, { 2, 2 },
            { { px(7, 248, 3), px(8, 247, 4) }, { px(9, 246, 4), px(250, 5, 125) } } },
        { "one axis kept, the other enlarged", { { 0, 100 } }, { 2, 2 },
            { { px(0, 255, 0), px(100, 155, 50) }, { px(0, 255, 0), px(100, 155, 50) } } },
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QImage> scaled = ScaleBitmap(Picture(c.source), c.size.width(), c.size.height());
        ASSERT_TRUE(scaled.has_value());
        EXPECT_EQ(scaled->size(), c.size);
        EXPECT_EQ(Pixels(*scaled), c.expected);
    }
}

TEST(ViewRenderScaleBitmapTest, AFlatColourStaysThatColourAtEverySize)
{
    const int sides[] = { 1, 2, 3, 5, 7, 10, 13, 16, 23 };
    for (const QRgb colour : { qRgb(255, 255, 255), qRgb(1, 1, 1), qRgb(254, 128, 3) }) {
        for (const int from : sides) {
            QImage source(from, from + 2, QImage::Format_RGB32);
            source.fill(colour);
            for (const int to : sides) {
                SCOPED_TRACE(testing::Message() << from << " to " << to << " colour " << std::hex << colour);
                const std::optional<QImage> scaled = ScaleBitmap(source, to, to + 2);
                ASSERT_TRUE(scaled.has_value());
                const std::vector<std::vector<QRgb>> flat(
                    std::size_t(to + 2), std::vector<QRgb>(std::size_t(to), colour | 0xFF000000));
                EXPECT_EQ(Pixels(*scaled), flat);
            }
        }
    }
}

TEST(ViewRenderScaleBitmapTest, RefusesMixedScalingAndSizesItCannotHold)
{
    const QImage source = Picture({ { 1, 2, 3, 4 }, { 5, 6, 7, 8 } });
    struct Refused
    {
        const char* name;
        int width;
        int height;
    };
    const Refused cases[] = {
        { "wider but lower", 8, 1 },
        { "narrower but higher", 2, 4 },
        { "wider than 65535", 65536, 4 },
        { "higher than 65535", 8, 65536 },
        { "no width", 0, 2 },
        { "negative height", 4, -2 },
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ScaleBitmap(source, c.width, c.height).has_value());
    }
    EXPECT_FALSE(ScaleBitmap(QImage(), 2, 2).has_value());
}

TEST(ViewRenderScaleBitmapTest, LongThinShrinkKeepsEveryRowInPlace)
{
    // A source much longer than the target: the last row of the result is written too and
    // holds the last source rows' average.
    QImage source(1, 1000, QImage::Format_RGB32);
    for (int y = 0; y < 1000; ++y)
        source.setPixel(0, y, y < 500 ? qRgb(0, 0, 0) : qRgb(200, 200, 200));
    const std::optional<QImage> scaled = ScaleBitmap(source, 1, 3);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(qRed(scaled->pixel(0, 0)), 0);
    // 1000 / 3 rows per target row: the middle one holds 166.7 black and 166.7 grey rows.
    EXPECT_NEAR(qRed(scaled->pixel(0, 1)), 100, 1);
    EXPECT_NEAR(qRed(scaled->pixel(0, 2)), 200, 1);
}

} // namespace
