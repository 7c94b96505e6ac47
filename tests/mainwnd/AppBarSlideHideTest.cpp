#include "mainwnd/AppBarSlideHide.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A window on a fake timeline: timers fire in order of their due times as time
// advances; slides end at once.
class FakeBar : public AppBarSlideHideHost
{
public:
    explicit FakeBar(std::uint32_t features = Float | AutoHide | ForceTopmost | SlideHide)
        : logic(*this, features)
    { }

    struct Event
    {
        qint64 at;
        std::string what;
        bool operator==(const Event&) const = default;
    };

    AppBarSlideHide logic;
    qint64 now = 0;
    bool cursorInside = false;
    bool inUse = false;
    bool canAutoHide = true;
    bool autoHide = true;
    bool overlay = false;
    bool dragging = false;
    AppBarEdge hidden = Floating;
    std::vector<Event> events;

    void StartAppBarTimer(AppBarTimer id, int periodMs) override { m_timers[id] = { periodMs, now + periodMs }; }
    void StopAppBarTimer(AppBarTimer id) override { m_timers.erase(id); }
    bool IsCursorInside() const override { return cursorInside; }
    bool IsInUse() const override { return inUse; }
    bool CanAutoHide() const override { return canAutoHide; }
    bool IsAutoHideOn() const override { return autoHide; }
    AppBarEdge HiddenSide() const override { return hidden; }
    bool IsAreaSelectionActive() const override { return overlay; }
    void OnHoverRedraw() override { events.push_back({ now, logic.Hover() ? "hover" : "idle" }); }
    void SlideBack() override
    {
        hidden = Floating;
        events.push_back({ now, "slide back" });
    }
    void SlideAway() override
    {
        hidden = Left;
        events.push_back({ now, "slide away" });
    }
    void KeepOnTop() override { events.push_back({ now, "raise" }); }

    [[nodiscard]] bool TimerRuns(AppBarTimer id) const { return m_timers.count(id) != 0; }

    // Runs the timeline up to `until`, firing each timer at its due time.
    void RunUntil(qint64 until)
    {
        for (;;) {
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
                if (it->second.due <= until && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            }
            if (next == m_timers.end())
                break;
            now = next->second.due;
            const AppBarTimer id = next->first;
            next->second.due += next->second.period;
            logic.OnTimer(id, dragging);
        }
        now = until;
    }

    // Times of the events named `what`.
    [[nodiscard]] std::vector<qint64> Times(const std::string& what) const
    {
        std::vector<qint64> times;
        for (const Event& e : events) {
            if (e.what == what)
                times.push_back(e.at);
        }
        return times;
    }

private:
    struct Timer
    {
        int period;
        qint64 due;
    };
    std::map<AppBarTimer, Timer> m_timers;
};

// The cursor enters at `enter` and leaves just after `leave`; polls run every 100 ms
// from the show, so a leave is seen at the first poll after it.
struct FirstSlideCase
{
    const char* name;
    qint64 enter;
    qint64 leave;
    qint64 slideAway;
};

TEST(AppBarSlideHideTest, FirstSlideWaitsForTheArmingDelayAfterTheLastHoverChange)
{
    const FirstSlideCase cases[] = {
        // Seen at 500, armed 2000 ms later, slides 350 ms after that.
        { "leave just before a poll", 50, 480, 500 + 2000 + 350 },
        { "leave on a poll is seen at the next", 50, 500, 600 + 2000 + 350 },
        // Entering armed 2000 ms from the poll at 100; leaving restarts it from 200.
        { "short visit restarts the arming delay", 0, 150, 200 + 2000 + 350 },
        // Armed at 2100 while the cursor is still there: only the slide delay is left.
        { "visit longer than the arming delay", 0, 3000, 3100 + 350 },
    };
    for (const FirstSlideCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBar bar;
        bar.logic.OnShown();
        bar.RunUntil(c.enter);
        bar.cursorInside = true;
        bar.RunUntil(c.leave);
        bar.cursorInside = false;
        bar.RunUntil(c.slideAway - 1);
        EXPECT_TRUE(bar.Times("slide away").empty());
        bar.RunUntil(c.slideAway + 1000);
        EXPECT_EQ(bar.Times("slide away"), std::vector<qint64> { c.slideAway });
        EXPECT_TRUE(bar.logic.Armed());
    }
}

// Shown at 0, visited until 500, slid away at 2850 (see above).
void HideOnce(FakeBar& bar)
{
    bar.logic.OnShown();
    bar.cursorInside = true;
    bar.RunUntil(480);
    bar.cursorInside = false;
    bar.RunUntil(2850);
    ASSERT_EQ(bar.Times("slide away"), std::vector<qint64> { 2850 });
    ASSERT_EQ(bar.hidden, Left);
}

TEST(AppBarSlideHideTest, OnceArmedEachHoverChangeSlidesAfterTheDelay)
{
    FakeBar bar;
    HideOnce(bar);
    bar.cursorInside = true; // seen at 2900
    bar.RunUntil(3900);
    bar.cursorInside = false; // seen at 4000
    bar.RunUntil(6000);
    EXPECT_EQ(bar.Times("slide back"), std::vector<qint64> { 2900 + 350 });
    EXPECT_EQ(bar.Times("slide away"), (std::vector<qint64> { 2850, 4000 + 350 }));
    // Raised every 500 ms while hidden; the timer started at 2850 stopped itself at
    // 3350 because the bar was back by then.
    EXPECT_EQ(bar.Times("raise"), (std::vector<qint64> { 4850, 5350, 5850 }));
}

TEST(AppBarSlideHideTest, HiddenBarIsNotRaisedAboveTheSelectionOverlay)
{
    FakeBar bar;
    HideOnce(bar);
    bar.RunUntil(3400);
    bar.overlay = true;
    bar.RunUntil(4400);
    bar.overlay = false;
    bar.RunUntil(4900);
    EXPECT_EQ(bar.Times("raise"), (std::vector<qint64> { 3350, 4850 }));
}

TEST(AppBarSlideHideTest, BarStaysWhereItIsWhileTheSelectionOverlayIsOpen)
{
    FakeBar bar;
    HideOnce(bar);
    bar.overlay = true;
    bar.cursorInside = true;
    bar.RunUntil(6000);
    EXPECT_TRUE(bar.Times("slide back").empty());
    EXPECT_FALSE(bar.logic.Hover());
    bar.overlay = false; // seen at 6100
    bar.RunUntil(7000);
    EXPECT_EQ(bar.Times("slide back"), std::vector<qint64> { 6100 + 350 });
}

TEST(AppBarSlideHideTest, HoverRulesDecideWhetherTheBarMayLeave)
{
    struct Row
    {
        const char* name;
        bool autoHide;
        bool inUse;
        bool canAutoHide;
        bool slides;
    };
    const Row rows[] = {
        { "auto-hide on", true, false, true, true },
        { "auto-hide off", false, false, true, false },
        { "in use counts as hovered", true, true, true, false },
        { "an open menu keeps the hover flag", true, false, false, false },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FakeBar bar;
        bar.autoHide = r.autoHide;
        bar.canAutoHide = r.canAutoHide;
        bar.logic.OnShown();
        bar.cursorInside = true;
        bar.RunUntil(480);
        bar.cursorInside = false;
        bar.inUse = r.inUse;
        bar.RunUntil(10000);
        EXPECT_EQ(!bar.Times("slide away").empty(), r.slides);
    }
}

TEST(AppBarSlideHideTest, MenuClosingLetsTheBarLeave)
{
    FakeBar bar;
    bar.canAutoHide = false;
    bar.logic.OnShown();
    bar.cursorInside = true;
    bar.RunUntil(480);
    bar.cursorInside = false;
    bar.RunUntil(5000);
    EXPECT_TRUE(bar.logic.Hover());
    bar.canAutoHide = true; // seen at 5100; armed at 2100 already
    bar.RunUntil(6000);
    EXPECT_EQ(bar.Times("slide away"), std::vector<qint64> { 5100 + 350 });
}

TEST(AppBarSlideHideTest, TimersDoNothingDuringADrag)
{
    FakeBar bar;
    bar.logic.OnShown();
    bar.cursorInside = true;
    bar.RunUntil(480);
    bar.dragging = true;
    bar.cursorInside = false;
    bar.RunUntil(10000);
    EXPECT_TRUE(bar.logic.Hover());
    EXPECT_TRUE(bar.Times("slide away").empty());
    bar.dragging = false; // seen at 10100, armed 2000 ms later
    bar.RunUntil(13000);
    EXPECT_EQ(bar.Times("slide away"), std::vector<qint64> { 10100 + 2000 + 350 });
}

TEST(AppBarSlideHideTest, HoverPollRunsWhileShownForSlidingOrTranslucentBars)
{
    struct Row
    {
        const char* name;
        std::uint32_t features;
        bool polls;
    };
    const Row rows[] = {
        { "capture widget", Float | AutoHide | ForceTopmost | SlideHide, true },
        { "translucent only", Float | TranslucentWhenIdle, true },
        { "the base's features", DockLeftRight | DockTopBottom | Float | AutoHide, false },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FakeBar bar(r.features);
        bar.logic.OnShown();
        EXPECT_EQ(bar.TimerRuns(TIMER_APPBAR_HOVER_POLL), r.polls);
        bar.logic.OnHidden();
        EXPECT_FALSE(bar.TimerRuns(TIMER_APPBAR_HOVER_POLL));
    }
    // A translucent bar that does not slide never schedules a slide.
    FakeBar translucent(Float | TranslucentWhenIdle);
    translucent.logic.OnShown();
    translucent.cursorInside = true;
    translucent.RunUntil(10000);
    EXPECT_TRUE(translucent.logic.Hover());
    EXPECT_FALSE(translucent.TimerRuns(TIMER_APPBAR_ARM_SLIDE));
    EXPECT_FALSE(translucent.TimerRuns(TIMER_APPBAR_SLIDE_DELAY));
}

TEST(AppBarSlideHideTest, DestroyStopsEveryRunningTimer)
{
    FakeBar bar;
    HideOnce(bar);
    ASSERT_TRUE(bar.TimerRuns(TIMER_APPBAR_KEEP_TOPMOST));
    bar.logic.ArmSlide();
    ASSERT_TRUE(bar.TimerRuns(TIMER_APPBAR_SLIDE_DELAY));
    bar.logic.OnDestroy();
    for (const AppBarTimer id : { TIMER_APPBAR_HOVER_POLL, TIMER_APPBAR_SLIDE_DELAY, TIMER_APPBAR_KEEP_TOPMOST })
        EXPECT_FALSE(bar.TimerRuns(id));
}

} // namespace
