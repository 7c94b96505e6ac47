#pragma once

#include "platform/CursorImage.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace platform::x11 {

enum class GrabMethod { Auto, SharedMemory, GetImage };

struct RootGrabResult
{
    QImage image; // Format_ARGB32, alpha 255; null on failure
    QString error;
};

// Copies `area` of the root window, which must lie inside rootGeometry() (Monitors.h). The shared
// memory segment of one grab is kept for the next. Any thread; grabs are serialised.
[[nodiscard]] RootGrabResult grabRoot(const QRect& area, GrabMethod method = GrabMethod::Auto);

// Readies the first grab of the whole root window: the connection, the shared segment
// and the picture it is copied into, their memory touched now, since on some virtual
// machines first touching a frame's pages costs more than the grab itself. Any thread;
// a later grab of another size works as before.
void prepareRootGrab();

// The current cursor's shape and position; nothing without an X display or XFixes.
[[nodiscard]] std::optional<CursorImage> currentCursor();

} // namespace platform::x11
