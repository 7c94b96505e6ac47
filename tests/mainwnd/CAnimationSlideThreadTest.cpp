#include "mainwnd/CAnimationSlideThread.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RecordingOwner : public SlideOwner
{
public:
    std::vector<QPoint> moves;
    std::optional<std::pair<AppBarEdge, QPoint>> ended;

    void MoveDuringSlide(const QPoint& topLeft) override { moves.push_back(topLeft); }
    void EndSlide(AppBarEdge side, const QPoint& topLeft) override { ended = { side, topLeft }; }
};

TEST(CAnimatedVariableTest, ValueFollowsTheSmoothStopCurve)
{
    // 1 - (1 - t)^2 at the fraction t of the time.
    struct Row
    {
        const char* name;
        quint32 elapsed;
        double value;
        bool finished;
    };
    const Row rows[] = {
        { "start", 0, 0.0, false },
        { "a quarter", 100, 0.4375, false },
        { "half", 200, 0.75, false },
        { "three quarters", 300, 0.9375, false },
        { "end", 400, 1.0, true },
        { "after the end", 900, 1.0, true },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        quint32 now = 5000;
        CAnimatedVariable variable(0.0, 1.0, 400, [&] { return now; });
        variable.Start();
        double value = -1.0;
        ASSERT_FALSE(variable.GetValue(value)); // the clock starts here
        now += r.elapsed;
        EXPECT_EQ(variable.GetValue(value), r.finished);
        EXPECT_DOUBLE_EQ(value, r.value);
    }
}

TEST(CAnimatedVariableTest, DecreasingRangesAndZeroDurationsEndAtTheirTarget)
{
    quint32 now = 0;
    CAnimatedVariable down(10.0, 4.0, 200, [&] { return now; });
    down.Start();
    double value = 0.0;
    down.GetValue(value);
    now = 100;
    EXPECT_FALSE(down.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 10.0 - 6.0 * 0.75);

    CAnimatedVariable instant(0.0, 1.0, 0, [&] { return now; });
    instant.Start();
    EXPECT_TRUE(instant.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 1.0);
}

TEST(CAnimatedVariableTest, ClockWrapDuringTheSlideDoesNotEndItEarly)
{
    quint32 now = 0xFFFFFFF0u;
    CAnimatedVariable variable(0.0, 1.0, 400, [&] { return now; });
    variable.Start();
    double value = 0.0;
    variable.GetValue(value);
    now += 200; // wraps past zero
    EXPECT_FALSE(variable.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 0.75);
}

TEST(CAnimationSlideThreadTest, SlideMovesAlongTheCurveAndEndsExactlyAtTheTarget)
{
    quint32 now = 1000;
    RecordingOwner owner;
    CAnimationSlideThread slide(
        owner, Left, QRect(-196, 500, 200, 100), QRect(300, 500, 200, 100), 400, [&] { return now; });
    EXPECT_TRUE(slide.Tick());
    EXPECT_TRUE(owner.moves.empty()) << "the first tick only prepares the slide";

    // The distance is -496 pixels; each offset is truncated toward zero.
    struct Step
    {
        quint32 at;
        QPoint position;
    };
    const Step steps[] = {
        { 1005, QPoint(300, 500) }, // the clock starts: value 0
        { 1105, QPoint(300 - 217, 500) }, // 0.4375 of the way
        { 1205, QPoint(300 - 372, 500) }, // 0.75
        { 1305, QPoint(300 - 465, 500) }, // 0.9375
        { 1404, QPoint(300 - 495, 500) }, // 0.99999375: still one pixel short
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        now = s.at;
        EXPECT_TRUE(slide.Tick());
        EXPECT_EQ(owner.moves.back(), s.position);
        EXPECT_FALSE(owner.ended);
    }
    now = 1405;
    EXPECT_FALSE(slide.Tick());
    ASSERT_TRUE(owner.ended);
    EXPECT_EQ(owner.ended->first, Left);
    EXPECT_EQ(owner.ended->second, QPoint(-196, 500));
}

TEST(CAnimationSlideThreadTest, SlideBackEndsFloating)
{
    quint32 now = 0;
    RecordingOwner owner;
    CAnimationSlideThread slide(
        owner, Floating, QRect(0, 300, 200, 100), QRect(-196, 300, 200, 100), 200, [&] { return now; });
    slide.Tick();
    slide.Tick();
    now = 100;
    slide.Tick();
    EXPECT_EQ(owner.moves.back(), QPoint(-196 + 147, 300)); // 0.75 of 196
    now = 200;
    EXPECT_FALSE(slide.Tick());
    ASSERT_TRUE(owner.ended);
    EXPECT_EQ(owner.ended->first, Floating);
    EXPECT_EQ(owner.ended->second, QPoint(0, 300));
}

} // namespace
