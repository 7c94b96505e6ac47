#include "diagram/components/CDBspNode.h"

#include "diagram/core/Rect.h"

#include <gtest/gtest.h>

#include <limits>

using Common::Rect;

namespace {

// A node 20 wide and 10 high splits at x = 10; one 10 wide and 20 high at y = 10; a
// square one, like the first, at x = 10.
constexpr Rect kWide { 0, 0, 20, 10 };
constexpr Rect kTall { 0, 0, 10, 20 };
constexpr Rect kSquare { 0, 0, 20, 20 };

struct ClassifyCase
{
    const char* name;
    Rect node;
    Rect rect;
    BspSide side;
};

constexpr ClassifyCase kClassifyCases[] = {
    { "both on the line", kWide, { 10, 0, 10, 5 }, BspSide::OnLine },
    { "on the line, far along the other axis", kWide, { 10, -50, 10, 80 }, BspSide::OnLine },
    { "both before", kWide, { 2, 0, 8, 5 }, BspSide::Low },
    { "ends on the line", kWide, { 2, 0, 10, 5 }, BspSide::Low },
    { "backwards, ends on the line", kWide, { 10, 0, 2, 5 }, BspSide::Low },
    { "far before the node", kWide, { -500, 0, -400, 5 }, BspSide::Low },
    { "both after", kWide, { 12, 0, 18, 5 }, BspSide::High },
    { "starts on the line", kWide, { 10, 0, 18, 5 }, BspSide::High },
    { "backwards, starts on the line", kWide, { 18, 0, 10, 5 }, BspSide::High },
    { "far after the node", kWide, { 400, 0, 500, 5 }, BspSide::High },
    { "across", kWide, { 5, 0, 15, 5 }, BspSide::Straddling },
    { "across backwards", kWide, { 15, 0, 5, 5 }, BspSide::Straddling },
    { "tall node, on its line", kTall, { 0, 10, 100, 10 }, BspSide::OnLine },
    { "tall node, across its line", kTall, { 0, 5, 3, 15 }, BspSide::Straddling },
    { "tall node, x across but y before", kTall, { -5, 2, 15, 8 }, BspSide::Low },
    { "tall node, after", kTall, { 0, 12, 5, 30 }, BspSide::High },
    { "square node reads x", kSquare, { 5, 0, 8, 30 }, BspSide::Low },
};

TEST(CDBspNodeTest, ClassifiesByTheTwoCoordinatesAlongTheSplitAxis)
{
    for (const ClassifyCase& c : kClassifyCases) {
        SCOPED_TRACE(c.name);
        const CDBspNode node(c.node);
        EXPECT_EQ(node.Classify(c.rect), c.side);
    }
}

struct SplitCase
{
    const char* name;
    Rect node;
    bool horizontal;
    int line;
    Rect low;
    Rect high;
};

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

constexpr SplitCase kSplitCases[] = {
    { "even width", kWide, false, 10, { 0, 0, 10, 10 }, { 10, 0, 20, 10 } },
    { "odd width", { 0, 0, 21, 10 }, false, 10, { 0, 0, 10, 10 }, { 10, 0, 21, 10 } },
    { "odd height", { 0, 0, 10, 21 }, true, 10, { 0, 0, 10, 10 }, { 0, 10, 10, 21 } },
    { "square, odd", { 0, 0, 7, 7 }, false, 3, { 0, 0, 3, 7 }, { 3, 0, 7, 7 } },
    { "offset, odd", { 100, 50, 161, 60 }, false, 130, { 100, 50, 130, 60 }, { 130, 50, 161, 60 } },
    // Integer division truncates toward zero: (-21 + 0) / 2 is -10.
    { "negative, odd", { -21, 0, 0, 10 }, false, -10, { -21, 0, -10, 10 }, { -10, 0, 0, 10 } },
    { "the whole int range", { kMin, 0, kMax, 10 }, false, 0, { kMin, 0, 0, 10 }, { 0, 0, kMax, 10 } },
};

TEST(CDBspNodeTest, SplitsTheLongerSideThroughItsMiddle)
{
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.name);
        const CDBspNode node(c.node);
        EXPECT_EQ(node.SplitsHorizontally(), c.horizontal);
        EXPECT_EQ(node.GetSplitLine(), c.line);
        const auto [low, high] = node.SplitRect(c.node);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

struct PartsCase
{
    const char* name;
    Rect node;
    Rect rect;
    Rect low;
    Rect high;
};

constexpr PartsCase kPartsCases[] = {
    { "across", kWide, { 5, 1, 15, 4 }, { 5, 1, 10, 4 }, { 10, 1, 15, 4 } },
    // The low part is 5 to 10 and the high part 10 to 15, both still given backwards.
    { "across backwards", kWide, { 15, 4, 5, 1 }, { 10, 4, 5, 1 }, { 15, 4, 10, 1 } },
    { "across a horizontal line", kTall, { 1, 5, 4, 15 }, { 1, 5, 4, 10 }, { 1, 10, 4, 15 } },
    { "across it backwards", kTall, { 4, 15, 1, 5 }, { 4, 10, 1, 5 }, { 4, 15, 1, 10 } },
};

// A straddling entry goes on in two parts; each must lie on the side it is sent to, or
// a point query on that side never reaches it.
TEST(CDBspNodeTest, SplitKeepsEachPartOnItsOwnSide)
{
    for (const PartsCase& c : kPartsCases) {
        SCOPED_TRACE(c.name);
        const CDBspNode node(c.node);
        ASSERT_EQ(node.Classify(c.rect), BspSide::Straddling);
        const auto [low, high] = node.SplitRect(c.rect);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        EXPECT_EQ(node.Classify(low), BspSide::Low);
        EXPECT_EQ(node.Classify(high), BspSide::High);
    }
}

} // namespace
