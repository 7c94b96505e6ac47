#include "platform/PathGradient.h"

#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

// A 9 x 9 square about (4.5, 4.5): the pixel centres of row 4 lie at s = |x + 0.5 - 4.5| / 4.5.
QImage squareGradient(const std::vector<platform::GradientBlendPoint>& blend)
{
    QImage target(11, 9, QImage::Format_ARGB32);
    target.fill(0x00FFFFFFu);
    QPainterPath square;
    square.addRect(0, 0, 9, 9);
    QColor surround(10, 20, 30, 0);
    platform::fillPathGradient(target, square, QPointF(4.5, 4.5), QColor(10, 20, 30), surround, blend);
    return target;
}

TEST(PathGradientTest, AlphaFollowsTheBlendFromOutlineToCentre)
{
    struct Case
    {
        const char* name;
        int x;
        int linear;
        int flatFromHalf;
    };
    // position = 1 - s; linear: alpha = 255 * position; flat from 0.5: 255 * min(1, 2 * position)
    const Case cases[] = {
        { "edge pixel", 0, 28, 57 }, // s = 8/9
        { "next", 1, 85, 170 }, // s = 2/3
        { "inside the flat core", 2, 142, 255 }, // s = 4/9
        { "centre", 4, 255, 255 },
        { "other side", 8, 28, 57 },
    };
    const QImage linear = squareGradient({ { 0, 0 }, { 1, 1 } });
    const QImage flat = squareGradient({ { 0, 0 }, { 1, 0.5f }, { 1, 1 } });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linear.pixel(c.x, 4), qRgba(10, 20, 30, c.linear));
        EXPECT_EQ(flat.pixel(c.x, 4), qRgba(10, 20, 30, c.flatFromHalf));
    }
    EXPECT_EQ(linear.pixel(9, 4), 0x00FFFFFFu) << "outside the path nothing is drawn";
    EXPECT_EQ(linear.pixel(0, 0), linear.pixel(0, 4)) << "corner: s = 8/9 too";
    EXPECT_EQ(flat.pixel(8, 8), flat.pixel(0, 4));
}

} // namespace
