#include "diagram/components/SvgRenderBudget.h"

#include <gtest/gtest.h>

namespace {

QByteArray Svg(const QByteArray& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">" + content
        + "</svg>";
}

TEST(SvgRenderBudgetTest, ElementsCountOnceAndEachReferenceCountsAllItRefersTo)
{
    struct Case
    {
        const char* name;
        QByteArray svg;
        qint64 cost;
    };
    const QByteArray pair = "<g id=\"a\"><rect/><rect/></g>";
    const Case cases[] = {
        { "plain shapes", Svg("<rect/><circle/>"), 3 },
        { "blanks between elements are free", Svg("\n   <rect/>\n   <circle/>\n"), 3 },
        // svg, defs, g, two rects, two uses: 7, and the group of 3 again for each use.
        { "references", Svg("<defs>" + pair + "</defs><use xlink:href=\"#a\"/><use href=\"#a\"/>"), 13 },
        { "a reference before its element", Svg("<use xlink:href=\"#a\"/><defs>" + pair + "</defs>"), 9 },
        { "a reference to nothing", Svg("<use xlink:href=\"#none\"/>"), 2 },
        { "a reference to a reference",
            Svg("<defs>" + pair + "<g id=\"b\"><use xlink:href=\"#a\"/><use xlink:href=\"#a\"/></g></defs>"
                + "<use xlink:href=\"#b\"/>"),
            // svg, defs, 3 in a, b with two uses of a (3 + 2 × 3 = 9): 14; the use of b: 1 + 9.
            24 },
        { "path data, a unit per 16 bytes", Svg("<path d=\"" + QByteArray(32, '1') + "\"/>"), 4 },
        { "point data", Svg("<polygon points=\"" + QByteArray(47, '1') + "\"/>"), 4 },
        { "text", Svg("<text>" + QByteArray(16, 'x') + "</text>"), 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsWithinRenderBudget(c.svg, c.cost));
        EXPECT_FALSE(IsWithinRenderBudget(c.svg, c.cost - 1));
    }
}

TEST(SvgRenderBudgetTest, CyclesAndMalformedDocumentsAreBeyondAnyBudget)
{
    const qint64 any = qint64(1) << 40;
    struct Case
    {
        const char* name;
        QByteArray svg;
    };
    const Case cases[] = {
        { "a group using itself", Svg("<g id=\"a\"><use xlink:href=\"#a\"/></g>") },
        { "two groups using each other",
            Svg("<g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><use xlink:href=\"#a\"/></g>") },
        { "a use of itself", Svg("<use id=\"u\" xlink:href=\"#u\"/>") },
        { "unclosed", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/>" },
        { "not xml", "just text" },
        { "empty", QByteArray() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IsWithinRenderBudget(c.svg, any));
    }
}

TEST(SvgRenderBudgetTest, ReferencesThatDoubleAtEachLevelAreCountedInLinearTime)
{
    // Forty levels of two references each would draw 2^40 paths.
    QByteArray levels = "<g id=\"l0\"><path d=\"M0 0L9 9\"/></g>";
    for (int level = 1; level <= 40; ++level) {
        const QByteArray below = "#l" + QByteArray::number(level - 1);
        levels += "<g id=\"l" + QByteArray::number(level) + "\"><use xlink:href=\"" + below + "\"/><use xlink:href=\""
            + below + "\"/></g>";
    }
    const QByteArray svg = Svg("<defs>" + levels + "</defs><use xlink:href=\"#l40\"/>");
    EXPECT_FALSE(IsWithinRenderBudget(svg, qint64(1) << 40));
    EXPECT_TRUE(IsWithinRenderBudget(svg, qint64(1) << 45));
}

} // namespace
