#include "diagram/core/TranslateEvent.h"

#include "diagram/core/SaturatingCast.h"
#include "diagram/core/VirtualKeys.h"
#include "diagram/core/WindowMessageEvent.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace Common {

namespace {

WParam keyStateFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WParam flags = 0;
    if (buttons.testFlag(Qt::LeftButton))
        flags |= MK_LBUTTON;
    if (buttons.testFlag(Qt::RightButton))
        flags |= MK_RBUTTON;
    if (buttons.testFlag(Qt::MiddleButton))
        flags |= MK_MBUTTON;
    if (modifiers.testFlag(Qt::ShiftModifier))
        flags |= MK_SHIFT;
    if (modifiers.testFlag(Qt::ControlModifier))
        flags |= MK_CONTROL;
    return flags;
}

LParam packPoint(QPointF point)
{
    return MakePointParam(SaturatingRound(point.x()), SaturatingRound(point.y()));
}

WinMsg contextMenuAt(const QWidget& window, QPoint screenPoint)
{
    return { WM_CONTEXTMENU, WindowHandleOf(&window), MakePointParam(screenPoint.x(), screenPoint.y()) };
}

// The button message for a press, release or double click; 0 for other buttons.
MessageId buttonMessage(QEvent::Type type, Qt::MouseButton button)
{
    int offset = 0; // down
    if (type == QEvent::MouseButtonRelease)
        offset = 1;
    else if (type == QEvent::MouseButtonDblClick)
        offset = 2;
    switch (button) {
    case Qt::LeftButton:
        return WM_LBUTTONDOWN + offset;
    case Qt::RightButton:
        return WM_RBUTTONDOWN + offset;
    case Qt::MiddleButton:
        return WM_MBUTTONDOWN + offset;
    default:
        return 0;
    }
}

void translateMouse(const QMouseEvent& event, const QWidget& window, std::vector<WinMsg>& out)
{
    MessageId message = WM_MOUSEMOVE;
    Qt::MouseButtons heldBefore = event.buttons();
    if (event.type() != QEvent::MouseMove) {
        message = buttonMessage(event.type(), event.button());
        if (message == 0)
            return;
        if (event.type() == QEvent::MouseButtonRelease)
            heldBefore |= event.button();
        else
            heldBefore &= ~Qt::MouseButtons(event.button());
    }
    // While a button is held the view has the mouse captured, and a captured mouse sets
    // no cursor.
    if (heldBefore == Qt::NoButton)
        out.push_back({ WM_SETCURSOR, WindowHandleOf(&window), MakeLong(HTCLIENT, int(message)) });
    out.push_back({ message, keyStateFlags(event.buttons(), event.modifiers()), packPoint(event.position()) });
    // The menu comes with the release, as users of the editor expect, not with the press.
    if (message == WM_RBUTTONUP) {
        const QPointF screen = event.globalPosition();
        out.push_back(contextMenuAt(window, QPoint(SaturatingRound(screen.x()), SaturatingRound(screen.y()))));
    }
}

void translateWheel(const QWheelEvent& event, const QWidget& window, int& remainder, std::vector<WinMsg>& out)
{
    // Eighths of a degree: 120 a notch, as WHEEL_DELTA. Touchpads send small steps that
    // add up to notches.
    remainder += event.angleDelta().y();
    // The delta travels in a signed 16-bit word.
    constexpr int kMostNotches = 32767 / WHEEL_DELTA;
    const int notches = std::clamp(remainder / WHEEL_DELTA, -kMostNotches, kMostNotches);
    if (notches == 0)
        return;
    const int delta = notches * WHEEL_DELTA;
    remainder -= delta;
    if (event.buttons() == Qt::NoButton)
        out.push_back({ WM_SETCURSOR, WindowHandleOf(&window), MakeLong(HTCLIENT, int(WM_MOUSEWHEEL)) });
    const int flags = int(keyStateFlags(event.buttons(), event.modifiers()));
    out.push_back({ WM_MOUSEWHEEL, MakeLong(flags, delta), packPoint(event.position()) });
}

bool asksForContextMenu(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return false;
    const Qt::KeyboardModifiers others = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && others == Qt::NoModifier)
        || (event.key() == Qt::Key_F10 && others == Qt::ShiftModifier);
}

void translateKey(const QKeyEvent& event, std::vector<WinMsg>& out)
{
    const bool press = event.type() == QEvent::KeyPress;
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    const bool system = alt && !event.modifiers().testFlag(Qt::ControlModifier);
    const KeyScan scan = ScanCodeFor(event);
    int flags = scan.scanCode & 0xFF;
    if (scan.extended)
        flags |= KF_EXTENDED;
    if (alt)
        flags |= KF_ALTDOWN;
    if (!press)
        flags |= KF_REPEAT | KF_UP; // a released key was down before
    else if (event.isAutoRepeat())
        flags |= KF_REPEAT;
    const LParam lParam = MakeLong(std::max(event.count(), 1), flags);

    if (const int key = VirtualKeyFor(event)) {
        const MessageId message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
        out.push_back({ message, WParam(key), lParam });
    }
    if (!press)
        return;
    for (const QChar c : event.text()) {
        if (c.unicode() == 0x7F) // Delete has no character
            continue;
        out.push_back({ system ? WM_SYSCHAR : WM_CHAR, WParam(c.unicode()), lParam });
    }
}

WParam sizeType(const QWidget& window)
{
    // Only a top-level window is minimised or maximised; a child is always restored.
    if (!window.isWindow())
        return SIZE_RESTORED;
    if (window.isMinimized())
        return SIZE_MINIMIZED;
    if (window.isMaximized())
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

} // namespace

WParam WindowHandleOf(const QWidget* window)
{
    return reinterpret_cast<WParam>(window);
}

std::vector<WinMsg> EventTranslator::Translate(const QEvent& event, const QWidget& window)
{
    std::vector<WinMsg> out;
    if (event.type() == WindowMessageEvent::EventType()) {
        out.push_back(static_cast<const WindowMessageEvent&>(event).Message());
        return out;
    }
    switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        translateMouse(static_cast<const QMouseEvent&>(event), window, out);
        break;
    case QEvent::Wheel:
        translateWheel(static_cast<const QWheelEvent&>(event), window, m_wheelRemainder, out);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        translateKey(key, out);
        if (asksForContextMenu(key))
            out.push_back(contextMenuAt(window, QCursor::pos()));
        break;
    }
    case QEvent::Resize: {
        const QSize size = static_cast<const QResizeEvent&>(event).size();
        out.push_back({ WM_SIZE, sizeType(window), MakeLong(size.width(), size.height()) });
        break;
    }
    case QEvent::Paint:
        out.push_back({ WM_PAINT, 0, 0 });
        break;
    case QEvent::Timer:
        out.push_back({ WM_TIMER, WParam(static_cast<const QTimerEvent&>(event).timerId()), 0 });
        break;
    case QEvent::Leave:
        out.push_back({ WM_MOUSELEAVE, 0, 0 });
        break;
    default:
        break;
    }
    return out;
}

} // namespace Common
