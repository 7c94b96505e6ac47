#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace platform::kit {

// Depth in pixels of the soft shadow under menus and the splash window.
inline constexpr int kMenuShadowDepth = 7;

// Soft shadows need a compositing manager, which the platform layer reports when the
// program starts; without that report there are none. UI thread only.
void setCompositingActive(bool active);
[[nodiscard]] bool compositingActive();

// Bits per pixel of the primary screen; 0 without one.
[[nodiscard]] int displayDepth();

// Draws the shadow of a window whose rectangle is `casting`, `depth` pixels deep, into
// a picture that covers `casting` moved by `depth` down and right: the edges fade out.
void drawSoftShadow(QPainter& painter, const QRect& casting, int depth, const QColor& color);

} // namespace platform::kit
