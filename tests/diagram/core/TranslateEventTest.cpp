#include "diagram/core/TranslateEvent.h"

#include "diagram/core/WindowMessageEvent.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Common;

namespace Common {
void PrintTo(const WinMsg& m, std::ostream* os)
{
    *os << std::hex << "{0x" << m.message << ", 0x" << m.wParam << ", 0x" << m.lParam << "}" << std::dec;
}
} // namespace Common

namespace {

// Stands in for the view's handle in the rows; replaced by the real one in the check.
constexpr WParam kView = 0xDEAD;

struct EventCase
{
    const char* name;
    std::function<std::unique_ptr<QEvent>()> make;
    std::vector<WinMsg> expected;
};

std::unique_ptr<QEvent> mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers = {})
{
    return std::make_unique<QMouseEvent>(type, at, at + QPointF(100, 200), button, buttons, modifiers);
}

std::unique_ptr<QEvent> key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, quint32 xKeycode,
    const QString& text = {}, bool autoRepeat = false)
{
    return std::make_unique<QKeyEvent>(type, qtKey, modifiers, xKeycode, 0, 0, text, autoRepeat);
}

// lParam of a key message: repeat count 1 in the low word, the key flags in the high word.
constexpr LParam keyL(int flags)
{
    return MakeLong(1, flags);
}

void checkCases(const std::vector<EventCase>& cases)
{
    QWidget view;
    view.resize(300, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WinMsg> expected = c.expected;
        for (auto& m : expected) {
            if (m.wParam == kView)
                m.wParam = WindowHandleOf(&view);
        }
        const std::unique_ptr<QEvent> event = c.make();
        EventTranslator translator;
        EXPECT_EQ(translator.Translate(*event, view), expected);
    }
}

TEST(TranslateEventTest, MouseEventsBecomeButtonMessagesWithFlagsAndPoint)
{
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    checkCases({
        { "left press sets the cursor first; the point rounds half away from zero",
            [] {
                return mouse(QEvent::MouseButtonPress, { 10.4, 20.5 }, Qt::LeftButton, Qt::LeftButton);
            },
            { { WM_SETCURSOR, kView, MakeLong(HTCLIENT, 0x201) }, { WM_LBUTTONDOWN, MK_LBUTTON, MakePointParam(10, 21) } } },
        { "a move while the button is held is captured: no cursor message",
            [] {
                return mouse(QEvent::MouseMove, { 11, 22 }, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
            },
            { { WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MakePointParam(11, 22) } } },
        { "release of the held button",
            [] {
                return mouse(QEvent::MouseButtonRelease, { 11, 22 }, Qt::LeftButton, Qt::NoButton);
            },
            { { WM_LBUTTONUP, 0, MakePointParam(11, 22) } } },
        { "free move",
            [] {
                return mouse(QEvent::MouseMove, { 0, 0 }, Qt::NoButton, Qt::NoButton);
            },
            { { WM_SETCURSOR, kView, MakeLong(HTCLIENT, 0x200) }, { WM_MOUSEMOVE, 0, 0 } } },
        { "right press with shift and control",
            [=] {
                return mouse(QEvent::MouseButtonPress, { 5, 6 }, Qt::RightButton, Qt::RightButton, shiftCtrl);
            },
            { { WM_SETCURSOR, kView, MakeLong(HTCLIENT, 0x204) },
                { WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT | MK_CONTROL, MakePointParam(5, 6) } } },
        { "right press while left is held",
            [] {
                return mouse(QEvent::MouseButtonPress, { 5, 6 }, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
            },
            { { WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MakePointParam(5, 6) } } },
        { "double click",
            [] {
                return mouse(QEvent::MouseButtonDblClick, { 1, 2 }, Qt::LeftButton, Qt::LeftButton);
            },
            { { WM_SETCURSOR, kView, MakeLong(HTCLIENT, 0x203) }, { WM_LBUTTONDBLCLK, MK_LBUTTON, MakePointParam(1, 2) } } },
        { "middle release",
            [] {
                return mouse(QEvent::MouseButtonRelease, { 1, 2 }, Qt::MiddleButton, Qt::NoButton);
            },
            { { WM_MBUTTONUP, 0, MakePointParam(1, 2) } } },
        { "a drag left of and above the view keeps its negative point",
            [] {
                return mouse(QEvent::MouseMove, { -3, -1 }, Qt::NoButton, Qt::LeftButton);
            },
            { { WM_MOUSEMOVE, MK_LBUTTON, MakePointParam(-3, -1) } } },
        { "a drag far beyond 16 bits",
            [] {
                return mouse(QEvent::MouseMove, { 70000.4, -65541 }, Qt::NoButton, Qt::LeftButton);
            },
            { { WM_MOUSEMOVE, MK_LBUTTON, MakePointParam(70000, -65541) } } },
        { "right release is followed by the menu at the screen point",
            [] {
                return mouse(QEvent::MouseButtonRelease, { 5, 6 }, Qt::RightButton, Qt::NoButton);
            },
            { { WM_RBUTTONUP, 0, MakePointParam(5, 6) }, { WM_CONTEXTMENU, kView, MakePointParam(105, 206) } } },
        { "a button the messages do not know",
            [] {
                return mouse(QEvent::MouseButtonPress, { 1, 2 }, Qt::BackButton, Qt::BackButton);
            },
            {} },
        { "wheel a notch towards the user, with control, at the client point",
            [] {
                return std::make_unique<QWheelEvent>(QPointF(1, 2), QPointF(30, 40), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            },
            { { WM_SETCURSOR, kView, MakeLong(HTCLIENT, 0x20A) },
                { WM_MOUSEWHEEL, MakeLong(int(MK_CONTROL), -120), MakePointParam(1, 2) } } },
        { "sideways wheel",
            [] {
                return std::make_unique<QWheelEvent>(QPointF(1, 2), QPointF(30, 40), QPoint(), QPoint(120, 0),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            },
            {} },
    });
}

// X keycodes are evdev codes + 8; for the main block the evdev code is the scan code.
TEST(TranslateEventTest, KeysCarryVirtualKeyScanCodeAndFlagBits)
{
    checkCases({
        { "letter press with its character",
            [] { return key(QEvent::KeyPress, Qt::Key_A, {}, 38, QStringLiteral("a")); },
            { { WM_KEYDOWN, 0x41, keyL(0x1E) }, { WM_CHAR, 'a', keyL(0x1E) } } },
        { "auto-repeated press: bit 14",
            [] { return key(QEvent::KeyPress, Qt::Key_A, {}, 38, QStringLiteral("a"), true); },
            { { WM_KEYDOWN, 0x41, keyL(0x401E) }, { WM_CHAR, 'a', keyL(0x401E) } } },
        { "release: bits 14 and 15", [] { return key(QEvent::KeyRelease, Qt::Key_A, {}, 38, QStringLiteral("a")); },
            { { WM_KEYUP, 0x41, keyL(0xC01E) } } },
        { "arrow: extended, bit 8", [] { return key(QEvent::KeyPress, Qt::Key_Up, {}, 111); },
            { { WM_KEYDOWN, 0x26, keyL(0x0148) } } },
        { "alt with a letter: system key and character, bit 13",
            [] { return key(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, 41, QStringLiteral("f")); },
            { { WM_SYSKEYDOWN, 0x46, keyL(0x2021) }, { WM_SYSCHAR, 'f', keyL(0x2021) } } },
        { "alt released with its key", [] { return key(QEvent::KeyRelease, Qt::Key_F, Qt::AltModifier, 41); },
            { { WM_SYSKEYUP, 0x46, keyL(0xE021) } } },
        { "control with alt stays an ordinary key",
            [] { return key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, 24); },
            { { WM_KEYDOWN, 0x51, keyL(0x2010) } } },
        { "delete without a native code: extended from the key, and no character",
            [] { return key(QEvent::KeyPress, Qt::Key_Delete, {}, 0, QStringLiteral("\x7f")); },
            { { WM_KEYDOWN, 0x2E, keyL(0x0100) } } },
        { "keypad digit", [] { return key(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 84, QStringLiteral("5")); },
            { { WM_KEYDOWN, 0x65, keyL(0x4C) }, { WM_CHAR, '5', keyL(0x4C) } } },
        { "keypad enter",
            [] { return key(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, 104, QStringLiteral("\r")); },
            { { WM_KEYDOWN, 0x0D, keyL(0x011C) }, { WM_CHAR, '\r', keyL(0x011C) } } },
        { "shifted digit key gives the digit's code and the sign",
            [] { return key(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, QStringLiteral("!")); },
            { { WM_KEYDOWN, '1', keyL(0x02) }, { WM_CHAR, '!', keyL(0x02) } } },
        { "function key", [] { return key(QEvent::KeyPress, Qt::Key_F5, {}, 71); },
            { { WM_KEYDOWN, 0x74, keyL(0x3F) } } },
        { "text without a known key", [] { return key(QEvent::KeyPress, Qt::Key_unknown, {}, 0, QStringLiteral("é")); },
            { { WM_CHAR, 0xE9, keyL(0) } } },
    });
}

TEST(TranslateEventTest, WindowEventsBecomeSizePaintAndTimer)
{
    checkCases({
        { "resize of a child view is a restore with the size packed",
            [] { return std::make_unique<QResizeEvent>(QSize(640, 480), QSize(300, 200)); },
            { { WM_SIZE, SIZE_RESTORED, MakeLong(640, 480) } } },
        { "paint", [] { return std::make_unique<QPaintEvent>(QRect(0, 0, 10, 10)); }, { { WM_PAINT, 0, 0 } } },
        { "timer", [] { return std::make_unique<QTimerEvent>(17); }, { { WM_TIMER, 17, 0 } } },
        { "Qt's own menu request gives nothing: the release or the key asks",
            [] {
                return std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, QPoint(1, 2), QPoint(301, 402));
            },
            {} },
        { "a child control's notification is its own message",
            [] {
                return std::make_unique<WindowMessageEvent>(WinMsg { WM_NOTIFY, 1024, 101 });
            },
            { { WM_NOTIFY, 1024, 101 } } },
        { "anything else", [] { return std::make_unique<QEvent>(QEvent::Enter); }, {} },
    });
}

std::unique_ptr<QWheelEvent> wheel(int delta, QPointF at = { 7, -8 })
{
    return std::make_unique<QWheelEvent>(
        at, at + QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
}

TEST(TranslateEventTest, WheelStepsAddUpToWholeNotches)
{
    QWidget view;
    EventTranslator translator;
    struct Step
    {
        const char* name;
        int delta;
        int sent; // the delta of the wheel message, 0 for none
    };
    const Step steps[] = {
        { "a touchpad step short of a notch", 40, 0 },
        { "another", 40, 0 },
        { "the third completes a notch", 50, 120 }, // 10 left over
        { "a turn back first uses up what was left", -20, 0 }, // -10
        { "then a whole notch backwards", -110, -120 },
        { "two notches at once", 240, 240 },
        { "a turn beyond what a 16-bit word holds", 120 * 300, 120 * 273 },
        { "the rest follows", 0, 120 * 27 },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const std::vector<WinMsg> out = translator.Translate(*wheel(step.delta), view);
        if (step.sent == 0) {
            EXPECT_TRUE(out.empty());
            continue;
        }
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[1], (WinMsg { WM_MOUSEWHEEL, MakeLong(0, step.sent), MakePointParam(7, -8) }));
    }
}

TEST(TranslateEventTest, MenuKeyAndShiftF10AskForTheMenuAtTheCursor)
{
    QWidget view;
    const LParam atCursor = MakePointParam(QCursor::pos().x(), QCursor::pos().y());
    struct Case
    {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool asks;
    };
    const Case cases[] = {
        { "menu key", Qt::Key_Menu, {}, false, true },
        { "shift+F10", Qt::Key_F10, Qt::ShiftModifier, false, true },
        { "F10 alone", Qt::Key_F10, {}, false, false },
        { "control+shift+F10", Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false, false },
        { "a held menu key asks once", Qt::Key_Menu, {}, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventTranslator translator;
        const std::vector<WinMsg> out
            = translator.Translate(*key(QEvent::KeyPress, c.qtKey, c.modifiers, 0, {}, c.autoRepeat), view);
        ASSERT_FALSE(out.empty());
        EXPECT_NE(out.front().message, WM_CONTEXTMENU); // the key message comes first
        const bool asked = out.back().message == WM_CONTEXTMENU;
        EXPECT_EQ(asked, c.asks);
        if (asked) {
            EXPECT_EQ(out.back(), (WinMsg { WM_CONTEXTMENU, WindowHandleOf(&view), atCursor }));
        }
    }
    EventTranslator translator;
    for (const WinMsg& m : translator.Translate(*key(QEvent::KeyRelease, Qt::Key_Menu, {}, 0), view))
        EXPECT_NE(m.message, WM_CONTEXTMENU);
}

} // namespace
