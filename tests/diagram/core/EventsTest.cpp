#include "diagram/core/CEventFactory.h"
#include "diagram/core/CEventListenerBase.h"
#include "diagram/core/WinEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Common;

namespace {

struct FactoryCase
{
    MessageId message;
    const Guid* kind; // null: no event
};

const FactoryCase kFactoryCases[] = {
    { WM_CREATE, &IID_IWindowCreateEvent },
    { WM_DESTROY, &IID_IWinEvent },
    { WM_SIZE, &IID_IWindowSizeEvent },
    { WM_PAINT, &IID_IWindowPaintEvent },
    { WM_ERASEBKGND, &IID_IWindowEraseBkgndEvent },
    { WM_SETCURSOR, &IID_IMouseSetCursorEvent },
    { WM_KEYDOWN, &IID_IKeyboardEvent },
    { WM_SYSDEADCHAR, &IID_IKeyboardEvent },
    { WM_COMMAND, &IID_ICommandEvent },
    { WM_TIMER, &IID_IWindowTimerEvent },
    { WM_HSCROLL, &IID_IScrollEvent },
    { WM_VSCROLL, &IID_IScrollEvent },
    { WM_MOUSEMOVE, &IID_IMouseEvent },
    { WM_RBUTTONDBLCLK, &IID_IMouseEvent },
    { WM_MBUTTONDOWN, nullptr }, // 519
    { WM_MOUSEWHEEL, nullptr }, // 522
    { 0, nullptr },
    { 3, nullptr },
    { WM_CONTEXTMENU, nullptr },
    { 0x0108, nullptr }, // just past the key messages
    { WM_CTLCOLOR, nullptr },
};

TEST(EventFactoryTest, EachMessageMakesItsEventClassOrNothing)
{
    CEventFactory factory;
    for (const auto& c : kFactoryCases) {
        SCOPED_TRACE(c.message);
        SmartPtr<IWinEvent> event = factory.CreateWindowEvent(c.message, 0, 0);
        if (c.kind == nullptr) {
            EXPECT_FALSE(event);
            continue;
        }
        ASSERT_TRUE(event);
        void* facet = nullptr;
        EXPECT_TRUE(event->QueryGuid(*c.kind, &facet));
        EXPECT_EQ(event->GetMessage(), c.message);
        // The factory handed it out holding one reference: ours.
        EXPECT_EQ(event->AddRef(), 2);
        event->Release();
    }
}

class RefusingFactory : public CEventFactory
{
public:
    bool AcceptWindowMessage(MessageId message, WParam, LParam) override { return message != WM_PAINT; }
    bool AcceptCommand(int id, int) override { return id != 7; }
};

TEST(EventFactoryTest, RefusedMessagesAndCommandsMakeNoEvent)
{
    RefusingFactory factory;
    EXPECT_FALSE(factory.CreateWindowEvent(WM_PAINT, 0, 0));
    EXPECT_TRUE(factory.CreateWindowEvent(WM_SIZE, 0, 0));
    EXPECT_FALSE(factory.CreateCommandEvent(7, 0));
    EXPECT_TRUE(factory.CreateCommandEvent(8, 0));
}

TEST(MouseEventTest, PointsAreSigned32BitClientCoordinates)
{
    CEventFactory factory;
    SmartPtr<IWinEvent> event
        = factory.CreateWindowEvent(WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MakePointParam(16, 65535));
    auto* mouse = QueryFacet<IMouseEvent>(event.Get());
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->GetPoint(), QPoint(16, 65535));
    EXPECT_TRUE(mouse->TestFlags(MK_SHIFT));
    EXPECT_TRUE(mouse->TestFlags(MK_CONTROL | MK_LBUTTON));
    EXPECT_FALSE(mouse->TestFlags(MK_RBUTTON));

    // A drag that left the view above and to the left of it, and one far beyond 16 bits.
    const QPoint points[] = { { -5, -1 }, { 70000, -70000 }, { INT32_MIN, INT32_MAX } };
    for (const QPoint point : points) {
        mouse->SetPoint(point);
        EXPECT_EQ(mouse->GetPoint(), point);
        EXPECT_EQ(PointFromParam(mouse->GetLParam()), point);
    }
}

struct KeyFlagCase
{
    const char* name;
    LParam lParam;
    int repeat;
    int scan;
    bool extended;
    bool alt;
    bool wasDown;
    bool released;
};

// The key flags are lParam's high word: scan code in its low byte, then bits 8, 13, 14, 15.
constexpr KeyFlagCase kKeyFlagCases[] = {
    { "plain press", 0x001E0001, 1, 0x1E, false, false, false, false },
    { "extended", 0x01480001, 1, 0x48, true, false, false, false },
    { "alt down", 0x20380001, 1, 0x38, false, true, false, false },
    { "auto-repeat", 0x401E0003, 3, 0x1E, false, false, true, false },
    { "release", 0xC01E0001, 1, 0x1E, false, false, true, true },
    { "every flag", 0xE1FF0001, 1, 0xFF, true, true, true, true },
};

TEST(KeyboardEventTest, KeyFlagBitsReadBackOneByOne)
{
    CEventFactory factory;
    for (const auto& c : kKeyFlagCases) {
        SCOPED_TRACE(c.name);
        SmartPtr<IWinEvent> event = factory.CreateWindowEvent(WM_KEYDOWN, 'A', c.lParam);
        auto* key = QueryFacet<IKeyboardEvent>(event.Get());
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->GetKey(), 'A');
        EXPECT_EQ(key->GetRepeatCount(), c.repeat);
        EXPECT_EQ(key->GetScanCode(), c.scan);
        EXPECT_EQ(key->IsExtendedKey(), c.extended);
        EXPECT_EQ(key->IsAltDown(), c.alt);
        EXPECT_EQ(key->WasKeyDown(), c.wasDown);
        EXPECT_EQ(key->IsKeyReleased(), c.released);
    }
}

TEST(CommandEventTest, IdAndNotifyCodeAreIndependentHalves)
{
    CEventFactory factory;
    SmartPtr<ICommandEvent> command = factory.CreateCommandEvent(0x12345, -2);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->GetWParam(), WParam(0xFFFE2345)); // only the id's low 16 bits
    EXPECT_EQ(command->GetCommandId(), 0x2345);
    EXPECT_EQ(command->GetNotifyCode(), -2);
    command->SetNotifyCode(5);
    EXPECT_EQ(command->GetCommandId(), 0x2345);
    command->SetCommandId(100);
    EXPECT_EQ(command->GetNotifyCode(), 5);
    EXPECT_EQ(command->GetCommandId(), 100);

    // Made from the window message, the control in lParam is not kept.
    SmartPtr<IWinEvent> fromMessage = factory.CreateWindowEvent(WM_COMMAND, 0x00030010, 0x1234);
    auto* asCommand = QueryFacet<ICommandEvent>(fromMessage.Get());
    ASSERT_NE(asCommand, nullptr);
    EXPECT_EQ(asCommand->GetCommandId(), 0x10);
    EXPECT_EQ(asCommand->GetNotifyCode(), 3);
    EXPECT_EQ(asCommand->GetControl(), 0);
}

TEST(WindowEventTest, AccessorsUnpackTheirWords)
{
    CEventFactory factory;
    auto size = factory.CreateWindowEvent(WM_SIZE, SIZE_MAXIMIZED, MakeLong(640, 480));
    EXPECT_EQ(QueryFacet<IWindowSizeEvent>(size.Get())->GetSizeType(), 2);
    EXPECT_EQ(QueryFacet<IWindowSizeEvent>(size.Get())->GetWidth(), 640);
    EXPECT_EQ(QueryFacet<IWindowSizeEvent>(size.Get())->GetHeight(), 480);
    auto scroll = factory.CreateWindowEvent(WM_VSCROLL, MakeLong(5, 300), 77);
    EXPECT_EQ(QueryFacet<IScrollEvent>(scroll.Get())->GetScrollCode(), 5);
    EXPECT_EQ(QueryFacet<IScrollEvent>(scroll.Get())->GetScrollPos(), 300);
    EXPECT_EQ(QueryFacet<IScrollEvent>(scroll.Get())->GetScrollBar(), 77);
    auto cursor = factory.CreateWindowEvent(WM_SETCURSOR, 0xABC, MakeLong(HTCLIENT, int(WM_LBUTTONDOWN)));
    EXPECT_EQ(QueryFacet<IMouseSetCursorEvent>(cursor.Get())->GetWindow(), 0xABCu);
    EXPECT_EQ(QueryFacet<IMouseSetCursorEvent>(cursor.Get())->GetHitTest(), HTCLIENT);
    EXPECT_EQ(QueryFacet<IMouseSetCursorEvent>(cursor.Get())->GetMouseMessage(), WM_LBUTTONDOWN);
    auto timer = factory.CreateWindowEvent(WM_TIMER, 42, 0);
    EXPECT_EQ(QueryFacet<IWindowTimerEvent>(timer.Get())->GetTimerId(), 42u);
    auto query = factory.CreateCommandQueryEvent(25100);
    EXPECT_EQ(query->GetCommandId(), 25100);
    EXPECT_EQ(QueryFacet<IWinEvent>(query.Get()), nullptr);
}

// Records which handler ran, with its arguments, for every listener interface.
class RecordingListener : public CEventListenerBase<IMouseListener>,
                          public IKeyboardListener,
                          public IWindowListener,
                          public ICommandListener
{
public:
    bool QueryGuid(const Guid& id, void** facet) override
    {
        if (id == IID_IKeyboardListener)
            return AnswerFacet<IKeyboardListener>(this, facet);
        if (id == IID_IWindowListener)
            return AnswerFacet<IWindowListener>(this, facet);
        if (id == IID_ICommandListener)
            return AnswerFacet<ICommandListener>(this, facet);
        return CEventListenerBase::QueryGuid(id, facet);
    }

    bool note(std::string call)
    {
        calls.push_back(std::move(call));
        return true;
    }
    bool noteHeld(std::string call)
    {
        heldCounts.push_back(AddRef() - 1);
        Release();
        return note(std::move(call));
    }
    static std::string pt(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }
    static std::string key(int k, int r, int f)
    {
        return std::to_string(k) + "/" + std::to_string(r) + "/" + std::to_string(f);
    }

    bool OnLButtonDown(WParam f, QPoint p) override { return note("LDown " + std::to_string(f) + " " + pt(p)); }
    bool OnLButtonUp(WParam, QPoint p) override { return note("LUp " + pt(p)); }
    bool OnLButtonDblClk(WParam, QPoint p) override { return note("LDbl " + pt(p)); }
    bool OnRButtonDown(WParam, QPoint p) override { return note("RDown " + pt(p)); }
    bool OnRButtonUp(WParam, QPoint p) override { return note("RUp " + pt(p)); }
    bool OnRButtonDblClk(WParam, QPoint p) override { return note("RDbl " + pt(p)); }
    bool OnMouseMove(WParam, QPoint p) override { return note("Move " + pt(p)); }
    bool OnSetCursor(WParam w, int h, MessageId m) override
    {
        return note("SetCursor " + std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(m));
    }
    bool OnKeyDown(int k, int r, int f) override { return note("KeyDown " + key(k, r, f)); }
    bool OnKeyUp(int k, int r, int f) override { return note("KeyUp " + key(k, r, f)); }
    bool OnChar(int k, int r, int f) override { return note("Char " + key(k, r, f)); }
    bool OnDeadChar(int k, int r, int f) override { return note("DeadChar " + key(k, r, f)); }
    bool OnSysKeyDown(int k, int r, int f) override { return note("SysKeyDown " + key(k, r, f)); }
    bool OnSysKeyUp(int k, int r, int f) override { return note("SysKeyUp " + key(k, r, f)); }
    bool OnSysChar(int k, int r, int f) override { return note("SysChar " + key(k, r, f)); }
    bool OnSysDeadChar(int k, int r, int f) override { return note("SysDeadChar " + key(k, r, f)); }
    bool OnCreate(LParam) override { return noteHeld("Create"); }
    bool OnDestroy() override { return noteHeld("Destroy"); }
    bool OnSize(int t, int w, int h) override { return noteHeld("Size " + key(t, w, h)); }
    bool OnEraseBkgnd(WParam) override { return noteHeld("Erase"); }
    bool OnPaint(WParam a) override { return noteHeld("Paint " + std::to_string(a)); }
    bool OnTimer(WParam id) override { return noteHeld("Timer " + std::to_string(id)); }
    bool OnCommandQuery(int id) override { return noteHeld("Query " + std::to_string(id)); }
    bool OnCommand(int id, int code) override { return noteHeld("Command " + key(id, code, 0)); }

    std::vector<std::string> calls;
    std::vector<int> heldCounts;
};

struct DispatchCase
{
    MessageId message;
    WParam wParam;
    LParam lParam;
    const char* call;
    int heldCount; // listener's count inside the handler; -1: the event does not hold it
};

const DispatchCase kDispatchCases[] = {
    { WM_MOUSEMOVE, 0, MakePointParam(3, 4), "Move 3,4", -1 },
    { WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(1, 2), "LDown 1 1,2", -1 },
    { WM_LBUTTONUP, 0, MakePointParam(1, 2), "LUp 1,2", -1 },
    { WM_LBUTTONDBLCLK, 0, MakePointParam(1, 2), "LDbl 1,2", -1 },
    { WM_RBUTTONDOWN, 0, MakePointParam(5, 6), "RDown 5,6", -1 },
    { WM_RBUTTONUP, 0, MakePointParam(5, 6), "RUp 5,6", -1 },
    { WM_RBUTTONDBLCLK, 0, MakePointParam(5, 6), "RDbl 5,6", -1 },
    { WM_SETCURSOR, 9, MakeLong(HTCLIENT, int(WM_MOUSEMOVE)), "SetCursor 9 1 512", -1 },
    { WM_KEYDOWN, 0x41, 0x001E0001, "KeyDown 65/1/30", -1 },
    { WM_KEYUP, 0x41, 0xC01E0001, "KeyUp 65/1/49182", -1 },
    { WM_CHAR, 'a', 0x001E0001, "Char 97/1/30", -1 },
    { WM_DEADCHAR, '^', 0x00010001, "DeadChar 94/1/1", -1 },
    { WM_SYSKEYDOWN, 0x46, 0x20210001, "SysKeyDown 70/1/8225", -1 },
    { WM_SYSKEYUP, 0x46, 0xE0210001, "SysKeyUp 70/1/57377", -1 },
    { WM_SYSCHAR, 'f', 0x20210001, "SysChar 102/1/8225", -1 },
    { WM_SYSDEADCHAR, '`', 0x20290001, "SysDeadChar 96/1/8233", -1 },
    { WM_CREATE, 0, 0, "Create", 2 },
    { WM_DESTROY, 0, 0, "Destroy", 2 },
    { WM_SIZE, 0, MakeLong(30, 20), "Size 0/30/20", 2 },
    { WM_ERASEBKGND, 0, 0, "Erase", 2 },
    { WM_PAINT, 4, 0, "Paint 4", 2 },
    { WM_TIMER, 7, 0, "Timer 7", 2 },
    { WM_COMMAND, MakeLong(25090, 1), 0, "Command 25090/1/0", 2 },
};

TEST(DispatchTest, EachEventCallsTheHandlerOfItsMessage)
{
    CEventFactory factory;
    for (const auto& c : kDispatchCases) {
        SCOPED_TRACE(c.call);
        SmartPtr<RecordingListener> listener = new RecordingListener;
        SmartPtr<IWinEvent> event = factory.CreateWindowEvent(c.message, c.wParam, c.lParam);
        ASSERT_TRUE(event);
        EXPECT_TRUE(listener->HandleEvent(event.Get()));
        EXPECT_EQ(listener->calls, std::vector<std::string> { c.call });
        // Window and command events hold the listener during the call: one more than ours.
        if (c.heldCount >= 0) {
            EXPECT_EQ(listener->heldCounts, std::vector<int> { c.heldCount });
        }
        EXPECT_EQ(listener->AddRef(), 2); // and let it go afterwards
        listener->Release();
    }
    SmartPtr<RecordingListener> listener = new RecordingListener;
    EXPECT_TRUE(listener->HandleEvent(factory.CreateCommandQueryEvent(12001).Get()));
    EXPECT_EQ(listener->calls, std::vector<std::string> { "Query 12001" });
}

// A listener with no listener interface but the event one.
class DeafListener : public CRefCountImpl<IEventListener>
{
public:
    bool QueryGuid(const Guid& id, void** facet) override
    {
        *facet = nullptr;
        ++queries;
        return id == IID_IEventListener && AnswerFacet<IEventListener>(this, facet);
    }
    bool HandleEvent(IEvent* event) override { return event->Dispatch(this); }
    int queries = 0;
};

TEST(DispatchTest, ListenerWithoutTheInterfaceGetsNothing)
{
    CEventFactory factory;
    SmartPtr<DeafListener> deaf = new DeafListener;
    for (MessageId m : { WM_LBUTTONDOWN, WM_SETCURSOR, WM_KEYDOWN, WM_VSCROLL, WM_PAINT, WM_COMMAND }) {
        SCOPED_TRACE(m);
        EXPECT_FALSE(deaf->HandleEvent(factory.CreateWindowEvent(m, 0, 0).Get()));
    }
    EXPECT_FALSE(deaf->HandleEvent(factory.CreateCommandQueryEvent(1).Get()));
    EXPECT_EQ(deaf->queries, 7); // asked once each, never called
    EXPECT_EQ(deaf->AddRef(), 2);
    deaf->Release();

    // A null listener, and the mouse adapter's declining handlers.
    SmartPtr<IWinEvent> down = factory.CreateWindowEvent(WM_LBUTTONDOWN, 0, 0);
    EXPECT_FALSE(down->Dispatch(nullptr));
    SmartPtr<CMouseAdapter> adapter = new CMouseAdapter;
    EXPECT_FALSE(adapter->HandleEvent(down.Get()));
}

} // namespace
