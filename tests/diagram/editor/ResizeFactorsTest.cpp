#include "diagram/editor/ResizeFactors.h"

#include <gtest/gtest.h>

namespace {

// The dragged handle stood at (100, 100) on bounds of 80 x 40.
constexpr QPoint kAnchor(100, 100);
constexpr QSize kSize(80, 40);

struct FactorCase
{
    const char* name;
    int handle;
    QPoint point;
    bool ctrl;
    bool shift;
    bool keepAspect;
    float sx;
    float sy;
    int fixedPoint;
};

constexpr FactorCase kFactorCases[] = {
    { "top-left grows both ways", 0, { 80, 90 }, false, false, false, 1.25f, 1.25f, 4 },
    { "top-middle never changes sx", 1, { 150, 80 }, false, false, false, 1.0f, 1.5f, 5 },
    { "top-right", 2, { 120, 110 }, false, false, false, 1.25f, 0.75f, 6 },
    { "middle-right never changes sy", 3, { 140, 0 }, false, false, false, 1.5f, 1.0f, 7 },
    { "bottom-right shrinks x, grows y", 4, { 60, 120 }, false, false, false, 0.5f, 1.5f, 0 },
    { "bottom-middle", 5, { 0, 90 }, false, false, false, 1.0f, 0.75f, 1 },
    { "bottom-left", 6, { 20, 140 }, false, false, false, 2.0f, 2.0f, 2 },
    { "middle-left", 7, { 120, 100 }, false, false, false, 0.75f, 1.0f, 3 },
    { "past the opposite edge flips", 4, { 0, 100 }, false, false, false, -0.25f, 1.0f, 0 },
    // Half the size is the reference about the centre: W/2 outward doubles the width.
    { "Ctrl corner by half the size doubles", 4, { 140, 120 }, true, false, false, 2.0f, 2.0f, 8 },
    { "Ctrl edge", 7, { 80, 100 }, true, false, false, 1.5f, 1.0f, 8 },
    { "Shift corner takes the larger magnitude", 4, { 140, 110 }, false, true, false, 1.5f, 1.5f, 0 },
    { "Shift corner keeps each sign", 4, { 0, 130 }, false, true, false, -1.75f, 1.75f, 0 },
    { "Shift leaves an edge handle alone", 3, { 140, 0 }, false, true, false, 1.5f, 1.0f, 7 },
    { "keep aspect, top-middle: sx follows sy", 1, { 100, 80 }, false, false, true, 1.5f, 1.5f, 5 },
    { "keep aspect, bottom-middle shrinking", 5, { 100, 90 }, false, false, true, 0.75f, 0.75f, 1 },
    { "keep aspect, middle-left: sy follows sx", 7, { 90, 100 }, false, false, true, 1.125f, 1.125f, 3 },
    { "keep aspect, corner: the larger wins", 2, { 120, 110 }, false, false, true, 1.25f, 1.25f, 6 },
    { "keep aspect about the centre: the larger wins", 5, { 100, 90 }, true, false, true, 1.0f, 1.0f, 8 },
    { "unknown handle", 9, { 140, 140 }, false, false, false, 0.0f, 0.0f, 8 },
    { "negative handle", -1, { 140, 140 }, true, true, true, 0.0f, 0.0f, 8 },
};

TEST(ResizeFactorsTest, FactorsAndFixedPointPerHandle)
{
    for (const FactorCase& c : kFactorCases) {
        SCOPED_TRACE(c.name);
        const ResizeFactors f = ResizeFactorsFor({ c.handle, kAnchor, c.point, kSize, c.ctrl, c.shift, c.keepAspect });
        EXPECT_FLOAT_EQ(f.sx, c.sx);
        EXPECT_FLOAT_EQ(f.sy, c.sy);
        EXPECT_EQ(f.fixedPoint, c.fixedPoint);
    }
}

// A start size of 0 divides by 0; the factor falls back to 1 instead of an infinity or NaN.
TEST(ResizeFactorsTest, AFactorThatIsNotFiniteBecomesOne)
{
    struct Case
    {
        const char* name;
        QSize size;
        bool ctrl;
        QPoint point;
        float sx;
        float sy;
    };
    const Case cases[] = {
        { "no width, moved", { 0, 40 }, false, { 140, 120 }, 1.0f, 1.5f },
        { "no height, not moved", { 80, 0 }, false, { 140, 100 }, 1.5f, 1.0f },
        { "Ctrl halves a width of 1 to 0", { 1, 40 }, true, { 130, 100 }, 1.0f, 1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResizeFactors f = ResizeFactorsFor({ 4, kAnchor, c.point, c.size, c.ctrl, false, false });
        EXPECT_FLOAT_EQ(f.sx, c.sx);
        EXPECT_FLOAT_EQ(f.sy, c.sy);
    }
}

TEST(ResizeFactorsTest, FactorsNearZeroKeepThePreviousOne)
{
    struct Case
    {
        const char* name;
        float factor;
        float expected;
    };
    const Case cases[] = {
        { "zero", 0.0f, 0.8f },
        { "just above zero", 0.0009f, 0.8f },
        { "just below zero", -0.0009f, 0.8f },
        { "the bound itself is used", 0.001f, 0.001f },
        { "the negative bound too", -0.001f, -0.001f },
        { "an ordinary factor", 1.5f, 1.5f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(UsableScaleFactor(c.factor, 0.8f), c.expected);
    }
}

} // namespace
