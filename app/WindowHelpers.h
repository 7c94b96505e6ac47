#pragma once

#include <QEvent>
#include <QPoint>
#include <QRect>

class QWidget;

// Window placement and state helpers shared by the main window, the widget, the
// dialogs and the popups. UI thread only.

// The work area of the monitor nearest to `point`; (-1,-1) means the mouse position.
// The primary work area without monitor information, empty without any screen.
[[nodiscard]] QRect MonitorWorkAreaAt(const QPoint& point);

// Moves a rectangle that neither overlaps nor touches `workArea` into its centre,
// size unchanged; otherwise leaves it.
void CenterRectInArea(QRect& rect, const QRect& workArea);
// The same against the primary work area.
void CenterRectInWorkArea(QRect& rect);

// Restores and raises the window and asks the window manager to activate it. False for
// a null window or one without a native window; true when it is already active or the
// request went out (the window manager answers later and may refuse).
bool ForceForegroundWindow(QWidget* window);

// Removes (remove true) or restores the window's taskbar entry. The choice is kept and
// applied again each time the window is shown, since window managers drop the state of
// hidden windows.
void ShowInTaskbar(QWidget* window, bool remove);

// The idle update of the command user interface, sent by BroadcastIdleUpdate.
class IdleUpdateEvent : public QEvent
{
public:
    IdleUpdateEvent()
        : QEvent(type())
    { }
    [[nodiscard]] static QEvent::Type type();
    // Commands without an update handler are disabled.
    [[nodiscard]] bool disableIfNoHandler() const { return true; }
};

// Sends an IdleUpdateEvent to every visible child of `parent` (every visible top-level
// window for null) and, recursively, to their visible children.
void BroadcastIdleUpdate(QWidget* parent);
