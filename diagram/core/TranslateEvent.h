#pragma once

#include "diagram/core/WinMessages.h"

#include <vector>

class QEvent;
class QWidget;

namespace Common {

// The handle a view's messages carry for its window (WM_SETCURSOR, WM_CONTEXTMENU):
// the widget's address. It never leaves the process.
[[nodiscard]] WParam WindowHandleOf(const QWidget* window);

// The window messages a Qt event of `window` stands for, in the order they are handled:
// mouse buttons, moves and the wheel (each after a WM_SETCURSOR while no button was held
// before it), key presses (the key message, then one character message per UTF-16 unit
// of its text) and releases, resize, paint, timer and context-menu events. Any other
// event gives none.
[[nodiscard]] std::vector<WinMsg> TranslateEvent(const QEvent& event, const QWidget& window);

} // namespace Common
