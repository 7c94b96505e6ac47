#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

namespace capture {

struct PngSettings
{
    // Level 2 with each row's filter chosen as libpng chooses it by default gives the
    // size of common screenshot tools' files; level 1 is a few per cent larger.
    int compressionLevel = 2;
    // Bands of rows filtered and deflated at once on the shared workers; 0: one per core.
    int bands = 0;
};

// 8-bit RGBA with straight alpha, or 8-bit RGB when no pixel is transparent. The rows
// are cut into bands that are filtered and deflated in parallel into one zlib
// stream, on the calling thread and the shared WorkerPool. Any thread; the image is
// only read. A null result means the image could not be encoded.
[[nodiscard]] QByteArray encodePng(const QImage& image, const PngSettings& settings = {});

// True when no pixel of an ARGB32 image is transparent at all.
[[nodiscard]] bool isOpaque(const QImage& argb);

namespace detail {
// encodePng with a check run by each band before it starts; a band whose check says
// false fails the whole encoding, as a band that runs out of memory does.
[[nodiscard]] QByteArray encodePngChecked(
    const QImage& image, const PngSettings& settings, const std::function<bool(int band)>& bandCheck);
} // namespace detail

} // namespace capture
