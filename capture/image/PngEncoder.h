#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>
#include <vector>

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
// The same file in parts that, written one after another, make it: each band's bytes
// stay in the buffer they were deflated into, with the chunks' frames between them, so
// the file needs no buffer of its own, whose fresh pages a first capture pays for. No
// parts means the image could not be encoded.
[[nodiscard]] std::vector<QByteArray> encodePngParts(const QImage& image, const PngSettings& settings = {});

// True when no pixel of an ARGB32 image is transparent at all.
[[nodiscard]] bool isOpaque(const QImage& argb);

namespace detail {
// encodePngParts with a check run by each band before it starts; a band whose check says
// false fails the whole encoding, as a band that runs out of memory does.
[[nodiscard]] std::vector<QByteArray> encodePngPartsChecked(
    const QImage& image, const PngSettings& settings, const std::function<bool(int band)>& bandCheck);
} // namespace detail

} // namespace capture
