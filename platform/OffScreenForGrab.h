#pragma once

class QWidget;

namespace platform {

// Long enough for the windows beneath to redraw themselves once a window of ours has
// left the screen: without a compositing manager what it covered shows its old pixels
// until its owner repaints.
inline constexpr unsigned long kOffScreenForGrabDelay = 200; // ms

// Hides `window` before the screen is grabbed: the unmap reaches the X server at once
// (a grab goes through a connection of its own), then the windows beneath get
// kOffScreenForGrabDelay to repaint. Blocks the UI thread for that time. Events already
// posted are handled on the way (the sync with the server handles them first): post
// what starts the grab afterwards.
void takeOffScreenForGrab(QWidget* window);

} // namespace platform
