#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// A new, uninitialised picture of a screen's size whose memory the kernel may back
// with huge pages. On some virtual machines first touching a frame's worth of small
// pages takes longer than encoding it. Smaller pictures are plain QImages. Any thread;
// a null image when the memory cannot be had.
[[nodiscard]] QImage makeFrameImage(QSize size, QImage::Format format);

} // namespace platform
