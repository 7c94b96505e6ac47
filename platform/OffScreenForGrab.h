#pragma once

class QWidget;

namespace platform {

// Long enough for the windows beneath to redraw themselves once a window of ours has
// left the screen: without a compositing manager what it covered shows its old pixels
// until its owner repaints.
inline constexpr unsigned long kOffScreenForGrabDelay = 200; // ms

// Hides `window` before the screen is grabbed: waits until the X server no longer shows
// it or the window manager's frame around it (the manager removes the frame in its own
// time, 2 s at most), then gives the windows beneath kOffScreenForGrabDelay to repaint.
// Blocks the UI thread for that time. Events already posted are handled on the way (the
// sync with the server handles them first): post what starts the grab afterwards.
void takeOffScreenForGrab(QWidget* window);

} // namespace platform
