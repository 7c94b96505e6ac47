#pragma once

#include "diagram/core/WinMessages.h"

#include <vector>

class QEvent;
class QWidget;

namespace Common {

// The handle a view's messages carry for its window (WM_SETCURSOR, WM_CONTEXTMENU):
// the widget's address. It never leaves the process.
[[nodiscard]] WParam WindowHandleOf(const QWidget* window);

// Turns the Qt events of one view into the window messages they stand for, keeping what
// carries from one event to the next (the part of a wheel turn short of a notch). One per
// view, kept by its plug-in. UI thread only.
class EventTranslator
{
public:
    // The messages of `event`, in the order they are handled: mouse buttons, moves and
    // the wheel (each after a WM_SETCURSOR while no button was held before it), key
    // presses (the key message, then one character message per UTF-16 unit of its text)
    // and releases, resize, paint and timer events, and the mouse leaving (WM_MOUSELEAVE). Points are client coordinates
    // (MakePointParam). The wheel gives one message per whole number of notches (±120)
    // summed so far. WM_CONTEXTMENU, with the screen point, follows a right-button
    // release and a press of the menu key or Shift+F10 (at the cursor); Qt's own
    // context-menu event gives none. A WindowMessageEvent gives its own message. Any
    // other event gives none.
    [[nodiscard]] std::vector<WinMsg> Translate(const QEvent& event, const QWidget& window);

private:
    int m_wheelRemainder = 0;
};

} // namespace Common
