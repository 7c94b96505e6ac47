#pragma once

#include <QImage>
#include <QPoint>

namespace platform {

// A cursor shape with its hot spot; `position` is where the hot spot is on the root
// window (unused for a cursor that only lends its shape, such as one read from a file).
struct CursorImage
{
    QImage image;
    QPoint hotSpot;
    QPoint position;
};

} // namespace platform
