#include "diagram/core/CEventFactory.h"
#include "diagram/core/CEventListenerBase.h"
#include "diagram/core/CMvcController.h"
#include "diagram/core/CMvcModel.h"
#include "diagram/core/CMvcVisualComponent.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace Common;

namespace {

// An observer that writes its name into a shared log when told of a change.
class LoggingObserver : public CRefCountImpl<IObserver>
{
public:
    LoggingObserver(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_log(log)
    { }
    void OnUpdate(ISubject*, IMessage*) override { m_log.push_back(m_name); }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(ModelTest, NotifyingWithASourceSkipsExactlyThatObserver)
{
    std::vector<std::string> log;
    CMvcModel model;
    SmartPtr<LoggingObserver> a = new LoggingObserver("a", log);
    SmartPtr<LoggingObserver> b = new LoggingObserver("b", log);
    SmartPtr<LoggingObserver> c = new LoggingObserver("c", log);
    model.AddObserver(a.Get());
    model.AddObserver(b.Get());
    model.AddObserver(c.Get());
    model.AddObserver(nullptr);
    model.NotifyObservers(b.Get(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "a", "c" }));
    log.clear();
    model.NotifyObservers(nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b", "c" }));
}

TEST(ModelTest, ObserversAreHeldAndRemovedWithEveryOccurrence)
{
    std::vector<std::string> log;
    auto* observer = new LoggingObserver("o", log);
    SmartPtr<LoggingObserver> mine = observer;
    {
        CMvcModel model;
        model.AddObserver(observer);
        model.AddObserver(observer);
        EXPECT_EQ(observer->AddRef(), 4);
        observer->Release();
        model.NotifyObservers(nullptr, nullptr);
        EXPECT_EQ(log.size(), 2u);
        model.RemoveObserver(observer);
        EXPECT_EQ(observer->AddRef(), 2);
        observer->Release();
        model.NotifyObservers(nullptr, nullptr);
        EXPECT_EQ(log.size(), 2u);
        model.AddObserver(observer);
    }
    // The model's destruction released its reference.
    EXPECT_EQ(observer->AddRef(), 2);
    observer->Release();
}

// A mouse listener that records the handlers called and answers with `handles`.
class RecordingMouse : public CMouseAdapter
{
public:
    RecordingMouse(std::string name, std::vector<std::string>& log, bool handles)
        : m_name(std::move(name))
        , m_log(log)
        , m_handles(handles)
    { }
    bool OnLButtonDown(WParam, QPoint) override
    {
        m_log.push_back(m_name);
        return m_handles;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    bool m_handles;
};

TEST(RouterTest, EveryListenerSeesTheEventAfterOneHandledIt)
{
    std::vector<std::string> log;
    IEventRouterImpl router;
    EXPECT_TRUE(router.AddListener(new RecordingMouse("first", log, true)));
    EXPECT_TRUE(router.AddListener(new RecordingMouse("second", log, false)));
    EXPECT_FALSE(router.AddListener(nullptr));
    CEventFactory factory;
    SmartPtr<IWinEvent> down = factory.CreateWindowEvent(WM_LBUTTONDOWN, 0, 0);
    SmartPtr<IWinEvent> up = factory.CreateWindowEvent(WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(router.RouteEvent(down.Get()));
    EXPECT_EQ(log, (std::vector<std::string> { "first", "second" }));
    EXPECT_FALSE(router.RouteEvent(up.Get())); // nobody handles it
    EXPECT_FALSE(router.RouteEvent(nullptr));
}

TEST(RouterTest, RemovingAListenerAddedTwiceRemovesOneOccurrence)
{
    std::vector<std::string> log;
    IEventRouterImpl router;
    SmartPtr<RecordingMouse> listener = new RecordingMouse("l", log, true);
    router.AddListener(listener.Get());
    router.AddListener(listener.Get());
    EXPECT_EQ(listener->AddRef(), 4);
    listener->Release();

    EXPECT_TRUE(router.RemoveListener(listener.Get()));
    EXPECT_EQ(listener->AddRef(), 3);
    listener->Release();
    CEventFactory factory;
    SmartPtr<IWinEvent> down = factory.CreateWindowEvent(WM_LBUTTONDOWN, 0, 0);
    router.RouteEvent(down.Get());
    EXPECT_EQ(log.size(), 1u); // still registered once

    EXPECT_TRUE(router.RemoveListener(listener.Get()));
    EXPECT_FALSE(router.RemoveListener(listener.Get()));
    SmartPtr<RecordingMouse> stranger = new RecordingMouse("s", log, true);
    EXPECT_FALSE(router.RemoveListener(stranger.Get()));
}

// A listener that takes itself out of the router from its handler.
class SelfRemovingMouse : public CMouseAdapter
{
public:
    SelfRemovingMouse(IEventRouter& router, bool& destroyed)
        : m_router(router)
        , m_destroyed(destroyed)
    { }
    ~SelfRemovingMouse() override { m_destroyed = true; }
    bool OnLButtonDown(WParam, QPoint) override
    {
        m_router.RemoveListener(this);
        return !m_destroyed; // it must still be alive here
    }

private:
    IEventRouter& m_router;
    bool& m_destroyed;
};

TEST(RouterTest, ListenerRemovingItselfWhileHandlingSurvivesTheCall)
{
    bool destroyed = false;
    IEventRouterImpl router;
    router.AddListener(new SelfRemovingMouse(router, destroyed));
    CEventFactory factory;
    SmartPtr<IWinEvent> down = factory.CreateWindowEvent(WM_LBUTTONDOWN, 0, 0);
    EXPECT_TRUE(router.RouteEvent(down.Get()));
    EXPECT_TRUE(destroyed); // and went once the router let go of it
}

TEST(RouterTest, DestructionReleasesEveryListener)
{
    bool destroyed = false;
    {
        IEventRouterImpl router;
        router.AddListener(new SelfRemovingMouse(router, destroyed));
    }
    EXPECT_TRUE(destroyed);
}

TEST(ControllerTest, KnowsItsModelAndVisualWithoutOwningThem)
{
    CMvcModel model;
    CMvcVisualComponent visual;
    CMvcController<CMvcModel, CMvcVisualComponent> controller;
    EXPECT_EQ(controller.GetModel(), nullptr);
    controller.SetModel(&model);
    controller.SetVisual(&visual);
    EXPECT_EQ(controller.GetModel(), &model);
    EXPECT_EQ(controller.GetVisual(), &visual);
}

class Bounds : public CMvcVisualComponent
{
public:
    explicit Bounds(Rect r) { m_bounds = r; }
};

TEST(VisualBoundsTest, SetOriginMovesOnlyTheLeftAndTopEdges)
{
    Bounds v({ 0, 0, 100, 50 });
    EXPECT_EQ(v.SetOrigin(10, 10), QPoint(0, 0));
    EXPECT_EQ(v.GetBounds(), (Rect { 10, 10, 100, 50 }));
    EXPECT_EQ(v.SetSize(20, 5), QSize(90, 40));
    EXPECT_EQ(v.GetBounds(), (Rect { 10, 10, 30, 15 }));
    EXPECT_EQ(v.OffsetBy(-10, 5), QPoint(0, 15));
    EXPECT_EQ(v.GetBounds(), (Rect { 0, 15, 20, 20 }));
}

// Bounds read from outside may span more than the int range: sizes and edges saturate
// at the 32-bit limits instead of overflowing.
TEST(VisualBoundsTest, SizesBeyondTheIntRangeSaturate)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case
    {
        const char* name;
        Rect start;
        int cx, cy;
        QSize previous;
        Rect expected;
    };
    const Case cases[] = {
        { "widest bounds shrink", { kMin, kMin, kMax, kMax }, 10, 20, { kMax, kMax },
            { kMin, kMin, kMin + 10, kMin + 20 } },
        { "reversed widest bounds", { kMax, kMax, kMin, kMin }, -1, -2, { kMin, kMin }, { kMax, kMax, kMax - 1, kMax - 2 } },
        { "edge past the largest int", { kMax - 5, 0, kMax, 10 }, 100, 5, { 5, 10 }, { kMax - 5, 0, kMax, 5 } },
        { "edge past the smallest int", { kMin + 5, 0, kMin + 6, 10 }, -100, 5, { 1, 10 }, { kMin + 5, 0, kMin, 5 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bounds v(c.start);
        EXPECT_EQ(v.GetSize(), c.previous);
        EXPECT_EQ(v.SetSize(c.cx, c.cy), c.previous);
        EXPECT_EQ(v.GetBounds(), c.expected);
    }
}

struct ScaleCase
{
    const char* name;
    Rect start;
    int xn, xd, yn, yd;
    bool aboutCentre;
    Rect expected;
};

// Truncating integer arithmetic throughout: 50 * 1 / 2 = 25, (50 - 25) / 2 = 12.
constexpr ScaleCase kScaleCases[] = {
    { "half about the centre", { 0, 0, 100, 50 }, 1, 2, 1, 2, true, { 25, 12, 75, 37 } },
    { "half from the origin", { 0, 0, 100, 50 }, 1, 2, 1, 2, false, { 0, 0, 50, 25 } },
    { "double about the centre", { 10, 10, 30, 20 }, 2, 1, 2, 1, true, { 0, 5, 40, 25 } },
    { "thirds truncate", { 0, 0, 10, 10 }, 1, 3, 2, 3, false, { 0, 0, 3, 6 } },
    { "zero denominator keeps the size", { 0, 0, 100, 50 }, 1, 0, 1, 2, true, { 0, 0, 100, 50 } },
};

TEST(VisualBoundsTest, ScaleSizeTruncatesAndCentres)
{
    for (const auto& c : kScaleCases) {
        SCOPED_TRACE(c.name);
        Bounds v(c.start);
        v.ScaleSize(c.xn, c.xd, c.yn, c.yd, c.aboutCentre);
        EXPECT_EQ(v.GetBounds(), c.expected);
    }
}

TEST(VisualBoundsTest, NormalizedBoundsSwapNegativeSizes)
{
    Bounds v({ 50, 40, 10, 60 });
    EXPECT_EQ(GetNormalizedBounds(v), (Rect { 10, 40, 50, 60 }));
}

} // namespace

namespace Common {
void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
} // namespace Common
