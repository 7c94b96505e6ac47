#include "diagram/core/CCArray_T.h"
#include "diagram/core/CDSPropCvtException.h"
#include "diagram/core/MvcController.h"
#include "diagram/core/TranslateEvent.h"
#include "platform/Archive.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Common;

namespace {

// A view that counts the presses and menu requests it receives itself.
class PressCountingView : public QWidget
{
public:
    int presses = 0;
    int menus = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

enum class Reply { Decline, Handle, HandleWithDefault, ForceResult };

// A plug-in whose message map records every message and answers as told.
class ScriptedPlugIn : public CWindowdPlugIn
{
public:
    Reply reply = Reply::Handle;
    std::vector<MessageId> seen;

protected:
    bool OnMessage(const WinMsg& message, LResult& result) override
    {
        seen.push_back(message.message);
        result = 5;
        switch (reply) {
        case Reply::Decline:
            return false;
        case Reply::Handle:
            return true;
        case Reply::HandleWithDefault:
            Default();
            return true;
        case Reply::ForceResult:
            SetResult(42);
            return false;
        }
        return false;
    }
};

bool pressLeft(QWidget& view)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), Qt::LeftButton, Qt::LeftButton, {});
    return QApplication::sendEvent(&view, &press);
}

TEST(WindowPlugInTest, HandledMessagesKeepTheEventFromTheView)
{
    struct Case
    {
        const char* name;
        Reply reply;
        bool viewSeesIt;
    };
    const Case cases[] = {
        { "handled", Reply::Handle, false },
        { "handled, asking for default processing", Reply::HandleWithDefault, true },
        { "declined", Reply::Decline, true },
        { "result forced", Reply::ForceResult, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressCountingView view;
        ScriptedPlugIn plugIn;
        plugIn.reply = c.reply;
        ASSERT_TRUE(plugIn.PlugIn(&view));
        pressLeft(view);
        EXPECT_EQ(view.presses, c.viewSeesIt ? 1 : 0);
        EXPECT_EQ(plugIn.seen, (std::vector<MessageId> { WM_SETCURSOR, WM_LBUTTONDOWN }));
    }
}

// A plug-in whose press and command handlers raise one of the framework's errors.
class ThrowingPlugIn : public CWindowdPlugIn
{
public:
    std::function<void()> raise;
    std::vector<std::exception_ptr> endedAfter;
    bool hookThrows = false;

protected:
    bool OnMessage(const WinMsg& message, LResult&) override
    {
        if (message.message == WM_LBUTTONDOWN || message.message == WM_COMMAND)
            raise();
        return false;
    }
    void OnHandlerException(std::exception_ptr error) override
    {
        CWindowdPlugIn::OnHandlerException(error);
        endedAfter.push_back(error);
        if (hookThrows)
            throw std::runtime_error("the hook failed too");
    }
};

template <class E> bool holds(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

TEST(WindowPlugInTest, HandlerErrorsStopAtTheFilterAndEndTheGesture)
{
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        bool (*isExpected)(const std::exception_ptr&);
    };
    const Case cases[] = {
        { "property conversion", [] { throw CDSPropCvtException(); }, holds<CDSPropCvtException> },
        { "array index", [] { CCArray_T<int>().RemoveAt(3); }, holds<std::invalid_argument> },
        { "archive", [] { throw platform::ArchiveException(platform::ArchiveException::Cause::BadClass, "bad"); },
            holds<platform::ArchiveException> },
        { "allocation", [] { throw std::bad_alloc(); }, holds<std::bad_alloc> },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressCountingView view;
        ThrowingPlugIn plugIn;
        plugIn.raise = c.raise;
        plugIn.PlugIn(&view);
        view.grabMouse(); // a drag holding the mouse when the handler fails
        ASSERT_EQ(QWidget::mouseGrabber(), &view);
        bool consumed = false;
        EXPECT_NO_THROW(consumed = pressLeft(view));
        EXPECT_TRUE(consumed);
        EXPECT_EQ(view.presses, 0);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        ASSERT_EQ(plugIn.endedAfter.size(), 1u);
        EXPECT_TRUE(c.isExpected(plugIn.endedAfter[0]));

        bool handled = false;
        EXPECT_NO_THROW(handled = plugIn.OnCmdMsg(25090, 0));
        EXPECT_TRUE(handled);
        EXPECT_EQ(plugIn.endedAfter.size(), 2u);
    }
}

TEST(WindowPlugInTest, AThrowingErrorHookStillLeavesNothingToTheEventLoop)
{
    PressCountingView view;
    ThrowingPlugIn plugIn;
    plugIn.raise = [] { throw CDSPropCvtException(); };
    plugIn.hookThrows = true;
    plugIn.PlugIn(&view);
    EXPECT_NO_THROW(pressLeft(view));
    EXPECT_NO_THROW(plugIn.OnCmdMsg(1, 0));
    EXPECT_EQ(plugIn.endedAfter.size(), 2u);
}

TEST(WindowPlugInTest, TheMenuIsAskedForAtTheRightReleaseOnly)
{
    PressCountingView view;
    ScriptedPlugIn plugIn;
    plugIn.reply = Reply::Decline;
    plugIn.PlugIn(&view);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), Qt::RightButton, Qt::RightButton, {});
    QApplication::sendEvent(&view, &press);
    // Under X11 Qt asks for the menu right after the press.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(3, 4));
    EXPECT_TRUE(QApplication::sendEvent(&view, &request));
    EXPECT_EQ(view.menus, 0);
    EXPECT_EQ(plugIn.seen, (std::vector<MessageId> { WM_SETCURSOR, WM_RBUTTONDOWN }));

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 4), QPointF(3, 4), Qt::RightButton, Qt::NoButton, {});
    QApplication::sendEvent(&view, &release);
    EXPECT_EQ(plugIn.seen,
        (std::vector<MessageId> { WM_SETCURSOR, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU }));
}

TEST(WindowPlugInTest, DispatchReturnsTheForcedResultOnce)
{
    PressCountingView view;
    ScriptedPlugIn plugIn;
    plugIn.PlugIn(&view);
    LResult result = 0;
    plugIn.reply = Reply::ForceResult;
    EXPECT_TRUE(plugIn.OnWndMsg({ WM_TIMER, 1, 0 }, &result));
    EXPECT_EQ(result, 42);
    plugIn.reply = Reply::Handle;
    EXPECT_TRUE(plugIn.OnWndMsg({ WM_TIMER, 1, 0 }, &result));
    EXPECT_EQ(result, 5); // the map's own answer again
    plugIn.reply = Reply::Decline;
    EXPECT_FALSE(plugIn.OnWndMsg({ WM_TIMER, 1, 0 }, &result));
    EXPECT_TRUE(plugIn.OnCmdMsg(25090, 0) == false);
    EXPECT_EQ(plugIn.seen.back(), WM_COMMAND);
}

TEST(WindowPlugInTest, NothingIsTakenWhileUnplugged)
{
    PressCountingView view;
    ScriptedPlugIn plugIn;
    EXPECT_FALSE(plugIn.PlugIn(nullptr));
    EXPECT_FALSE(plugIn.IsPluggedIn());
    LResult result = 0;
    EXPECT_FALSE(plugIn.OnWndMsg({ WM_TIMER, 1, 0 }, &result));
    EXPECT_FALSE(plugIn.OnCmdMsg(1, 0));
    pressLeft(view);
    EXPECT_TRUE(plugIn.seen.empty());

    plugIn.PlugIn(&view);
    plugIn.Unplug();
    EXPECT_FALSE(plugIn.IsPluggedIn());
    EXPECT_EQ(plugIn.GetWindow(), nullptr);
    pressLeft(view);
    EXPECT_TRUE(plugIn.seen.empty());
    EXPECT_EQ(view.presses, 2);
}

TEST(WindowPlugInTest, WindowAndPlugInOutliveEachOther)
{
    auto view = std::make_unique<PressCountingView>();
    {
        ScriptedPlugIn plugIn;
        plugIn.PlugIn(view.get());
    }
    pressLeft(*view); // the plug-in is gone; the view works on its own
    EXPECT_EQ(view->presses, 1);

    ScriptedPlugIn plugIn;
    plugIn.PlugIn(view.get());
    view.reset();
    EXPECT_EQ(plugIn.GetWindow(), nullptr);
    plugIn.Unplug();
}

// A viewport that is its own window, as the program's views are.
class TestViewport : public QWidget, public CMvcVisualComponent
{
};

class ScriptedController : public MvcController
{
public:
    std::vector<MessageId> seen;
    void* plugInArgument = nullptr;
    bool pluggedWhenSetUp = true;

protected:
    void OnPlugIn(void* argument) override
    {
        plugInArgument = argument;
        pluggedWhenSetUp = IsPluggedIn();
    }
    bool OnMessage(const WinMsg& message, LResult&) override
    {
        seen.push_back(message.message);
        return true;
    }
};

TEST(MvcControllerTest, OnlyInputMessagesReachTheMessageMap)
{
    struct Case
    {
        MessageId message;
        bool reaches;
    };
    const Case cases[] = {
        { WM_MOUSEMOVE, true },
        { WM_LBUTTONDOWN, true },
        { WM_MBUTTONDBLCLK, true },
        { WM_MOUSEWHEEL, true },
        { WM_CTLCOLOR, true },
        { WM_NOTIFY, true },
        { WM_SETCURSOR, true },
        { WM_CONTEXTMENU, true },
        { WM_KEYDOWN, true },
        { WM_KEYUP, true },
        { WM_CHAR, true },
        { WM_COMMAND, true },
        { WM_TIMER, true },
        { WM_PAINT, false },
        { WM_SIZE, false },
        { WM_CREATE, false },
        { WM_ERASEBKGND, false },
        { WM_SYSKEYDOWN, false },
        { WM_SYSCHAR, false },
        { WM_DEADCHAR, false },
        { WM_VSCROLL, false },
        { 0x020B, false },
    };
    TestViewport viewport;
    ScriptedController controller;
    ASSERT_TRUE(controller.PlugIn(&viewport, nullptr));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        controller.seen.clear();
        LResult result = 0;
        EXPECT_EQ(controller.OnWndMsg({ c.message, 0, 0 }, &result), c.reaches);
        EXPECT_EQ(controller.seen.size(), c.reaches ? 1u : 0u);
    }
}

TEST(MvcControllerTest, PlugInServesTheViewportAndTakesItsWindow)
{
    TestViewport viewport;
    ScriptedController controller;
    int argument = 0;
    ASSERT_TRUE(controller.PlugIn(&viewport, &argument));
    EXPECT_EQ(controller.GetVisual(), &viewport);
    EXPECT_EQ(controller.plugInArgument, &argument);
    EXPECT_FALSE(controller.pluggedWhenSetUp); // set up before it takes messages
    EXPECT_EQ(controller.GetWindow(), static_cast<QWidget*>(&viewport));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&viewport, &press);
    EXPECT_EQ(controller.seen, (std::vector<MessageId> { WM_SETCURSOR, WM_LBUTTONDOWN }));

    EXPECT_FALSE(controller.PlugIn(nullptr, nullptr));
    EXPECT_FALSE(controller.IsPluggedIn());
    CMvcVisualComponent windowless;
    EXPECT_FALSE(controller.PlugIn(&windowless, nullptr));
    EXPECT_FALSE(controller.IsPluggedIn());
}

// A view that draws in a window it shares routes that window's messages itself: the
// controller it creates must not take them from the window a second time.
TEST(MvcControllerTest, CreateServesTheViewportWithoutFilteringItsWindow)
{
    PressCountingView window;
    CMvcVisualComponent viewport;
    ScriptedController controller;
    ASSERT_TRUE(controller.Create(&window, &viewport));
    EXPECT_EQ(controller.GetVisual(), &viewport);
    EXPECT_EQ(controller.GetWindow(), static_cast<QWidget*>(&window));
    EXPECT_TRUE(controller.IsPluggedIn());

    pressLeft(window);
    EXPECT_EQ(window.presses, 1);
    EXPECT_TRUE(controller.seen.empty());

    LResult result = 0;
    EXPECT_TRUE(controller.OnWndMsg({ WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(3, 4) }, &result));
    EXPECT_EQ(controller.seen, (std::vector<MessageId> { WM_LBUTTONDOWN }));

    EXPECT_FALSE(controller.Create(nullptr, &viewport));
    EXPECT_FALSE(controller.IsPluggedIn());
    EXPECT_FALSE(controller.Create(&window, nullptr));
}

} // namespace
