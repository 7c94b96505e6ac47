#include "diagram/model/CapturingController.h"
#include "diagram/model/MvcViewport.h"

#include "tests/diagram/model/ViewFakes.h"

#include "diagram/core/SmartPtr.h"
#include "diagram/core/WinEvents.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Common;
using viewtest::SeenLog;
using viewtest::TestController;
using viewtest::TestListener;
using viewtest::TestViewport;

namespace {

constexpr int kCommand = 12001;
const std::string kDownMap = "own map " + std::to_string(WM_LBUTTONDOWN);
const std::string kCommandMap = "own map " + std::to_string(WM_COMMAND);

// A view of 450 x 300 pixels placed right of a 100-pixel ruler in its window, with two
// listeners and its own controller, whose router has a listener too.
class RoutingView : public ::testing::Test
{
protected:
    RoutingView()
    {
        view.controllerLog = &log;
        EXPECT_TRUE(view.Create(&window, nullptr));
        view.Map(1000, 100);
        view.SetViewportRect({ 100, 0, 550, 300 });
        view.SetLogicalAreaSize(2000, 2000);
        view.AddListener(first.Get());
        view.AddListener(second.Get());
        view.made->AddListener(router.Get());
    }
    ~RoutingView() override { SetCapturingController(nullptr); }

    bool Press(QPoint point)
    {
        LResult result = 0;
        return view.OnWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(point.x(), point.y()), &result);
    }

    SeenLog log;
    QWidget window;
    TestViewport view;
    SmartPtr<TestListener> first { new TestListener("first", log) };
    SmartPtr<TestListener> second { new TestListener("second", log) };
    SmartPtr<TestListener> router { new TestListener("router", log) };
};

TEST_F(RoutingView, MessagesReachTheControllersRouterThenEveryListenerThenTheMap)
{
    struct Case
    {
        const char* name;
        bool routerHandles;
        bool firstHandles;
        bool mapHandles;
        bool withFactory;
        SeenLog seen;
        bool handled;
    };
    const Case cases[] = {
        { "nobody takes it", false, false, false, true, { "router down", "first down", "second down", kDownMap },
            false },
        { "the controller's router ends it", true, false, true, true, { "router down" }, true },
        { "a listener takes it, the others still see it", false, true, true, true,
            { "router down", "first down", "second down" }, true },
        { "the map answers last", false, false, true, true, { "router down", "first down", "second down", kDownMap },
            true },
        { "without an event factory only the map", true, true, true, false, { kDownMap }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        router->handles = c.routerHandles;
        first->handles = c.firstHandles;
        view.made->handles = c.mapHandles;
        view.withFactory = c.withFactory;
        EXPECT_EQ(Press({ 200, 100 }), c.handled);
        EXPECT_EQ(log, c.seen);
    }
}

TEST_F(RoutingView, AClickBesideTheViewReachesNobody)
{
    view.made->handles = true;
    first->handles = true;
    for (const bool withFactory : { true, false }) {
        SCOPED_TRACE(withFactory ? "with a factory" : "without one");
        view.withFactory = withFactory;
        log.clear();
        EXPECT_FALSE(Press({ 50, 10 })); // on the ruler
        EXPECT_FALSE(Press({ 550, 10 })); // just past the right edge
        EXPECT_FALSE(Press({ 200, -5 })); // above, as a drag out of the window gives
        EXPECT_TRUE(log.empty());
    }
    // A message without a point is not a click.
    LResult result = 0;
    EXPECT_TRUE(view.OnWndMsg(WM_KEYDOWN, 0x41, 0, &result));
    EXPECT_EQ(log, (SeenLog { "own map " + std::to_string(WM_KEYDOWN) }));
}

TEST_F(RoutingView, TheControllerHoldingTheMouseIsAskedFirst)
{
    CMvcVisualComponent otherView;
    auto capturing = std::make_unique<TestController>("capture", log);
    ASSERT_TRUE(capturing->Create(&window, &otherView));
    SetCapturingController(capturing.get());
    const std::string captured = "capture map " + std::to_string(WM_LBUTTONDOWN);

    capturing->handles = true;
    log.clear();
    LResult result = 0;
    EXPECT_TRUE(view.OnWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(50, 10), &result));
    EXPECT_EQ(result, 7);
    EXPECT_EQ(log, (SeenLog { captured }));

    capturing->handles = false;
    log.clear();
    EXPECT_FALSE(Press({ 200, 100 }));
    EXPECT_EQ(log, (SeenLog { captured, "router down", "first down", "second down", kDownMap }));

    // The view's own controller holding the mouse is asked once, not again at the end.
    SetCapturingController(view.made.data());
    log.clear();
    EXPECT_FALSE(Press({ 200, 100 }));
    EXPECT_EQ(log, (SeenLog { kDownMap, "router down", "first down", "second down" }));
    SetCapturingController(capturing.get());

    capturing.reset();
    EXPECT_EQ(GetCapturingController(), nullptr);
    log.clear();
    EXPECT_FALSE(Press({ 200, 100 }));
    EXPECT_EQ(log, (SeenLog { "router down", "first down", "second down", kDownMap }));
}

TEST_F(RoutingView, CommandsGoAsEventsAndUpdateRequestsStraightToTheController)
{
    const std::string command = "command " + std::to_string(kCommand) + " 0";
    const std::string query = "query " + std::to_string(kCommand);
    int handlerInfo = 0;
    struct Case
    {
        const char* name;
        int code;
        void* handlerInfo;
        bool firstHandles;
        bool mapHandles;
        SeenLog seen;
        bool handled;
    };
    const Case cases[] = {
        { "nobody takes a command", 0, nullptr, false, false,
            { "router " + command, "first " + command, "second " + command, kCommandMap }, false },
        { "a listener takes it", 0, nullptr, true, true,
            { "router " + command, "first " + command, "second " + command }, true },
        { "the map takes it", 0, nullptr, false, true,
            { "router " + command, "first " + command, "second " + command, kCommandMap }, true },
        { "an update request", -1, nullptr, true, true, { kCommandMap }, true },
        { "a handler query a listener answers", 0, &handlerInfo, true, true,
            { "router " + query, "first " + query, "second " + query }, true },
        { "a handler query never runs the map", 0, &handlerInfo, false, true,
            { "router " + query, "first " + query, "second " + query }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        first->handles = c.firstHandles;
        view.made->handles = c.mapHandles;
        EXPECT_EQ(view.OnCmdMsg(kCommand, c.code, nullptr, c.handlerInfo), c.handled);
        EXPECT_EQ(log, c.seen);
    }

    view.withFactory = false;
    log.clear();
    EXPECT_TRUE(view.OnCmdMsg(kCommand, 0, nullptr, nullptr));
    EXPECT_EQ(log, (SeenLog { kCommandMap }));
}

TEST(MvcViewportRoutingTest, AViewWithoutAControllerAnswersNothing)
{
    SeenLog log;
    QWidget window;
    TestViewport view;
    ASSERT_TRUE(view.Create(&window, nullptr));
    view.SetViewportRect({ 0, 0, 450, 300 });
    SmartPtr<TestListener> listener(new TestListener("listener", log, true));
    view.AddListener(listener.Get());
    LResult result = 0;
    EXPECT_FALSE(view.OnWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(10, 10), &result));
    EXPECT_FALSE(view.OnCmdMsg(kCommand, 0, nullptr, nullptr));
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutingView, TheRouterFacetKeepsMouseEventsOutsideTheVisibleRectangle)
{
    auto* facet = QueryFacet<IEventRouter>(&view);
    ASSERT_NE(facet, nullptr);
    first->handles = true;
    view.SetLogOrigin(300, 300);
    // (100, 0) in the window shows (300, 300); a pixel left of it shows (299, 300).
    SmartPtr<IEvent> outside(
        static_cast<IMouseEvent*>(new CMouseEvent(WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(99, 0))));
    SmartPtr<IEvent> inside(
        static_cast<IMouseEvent*>(new CMouseEvent(WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(100, 0))));
    log.clear();
    EXPECT_FALSE(facet->RouteEvent(outside.Get()));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(facet->RouteEvent(inside.Get()));
    EXPECT_EQ(log, (SeenLog { "router down", "first down", "second down" }));
    EXPECT_FALSE(facet->RouteEvent(nullptr));
}

} // namespace
