#pragma once

#include <QImage>
#include <QSize>

namespace benchsupport {

// A landscape at dusk as a photo shows it: a sky's gradient with a sun's glow and soft
// clouds, two ridges of hills and a little grain. Procedural, so the same size always
// gives the same picture; not flat and not noise, so that it encodes as a photo does.
QImage PaintPhotoWallpaper(QSize size);

} // namespace benchsupport
