#include "platform/FrameImage.h"

#include <cstdlib>
#include <limits>

#include <sys/mman.h>

namespace platform {
namespace {

constexpr qsizetype kHugePage = qsizetype(2) << 20;

void freeFrame(void* memory)
{
    std::free(memory);
}

} // namespace

QImage makeFrameImage(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return {};
    const qsizetype bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    if (bitsPerPixel == 0 || size.width() > std::numeric_limits<int>::max() / bitsPerPixel)
        return {};
    const qsizetype bytesPerLine = (qsizetype(size.width()) * bitsPerPixel + 31) / 32 * 4;
    if (bytesPerLine > std::numeric_limits<qsizetype>::max() / size.height())
        return {};
    const qsizetype bytes = bytesPerLine * size.height();
    if (bytes < kHugePage || bytesPerLine > std::numeric_limits<int>::max())
        return QImage(size, format);
    const qsizetype rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(size_t(kHugePage), size_t(rounded));
    if (!memory)
        return {};
    (void)madvise(memory, size_t(rounded), MADV_HUGEPAGE); // a wish; without it small pages serve
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), bytesPerLine, format, freeFrame, memory);
}

} // namespace platform
