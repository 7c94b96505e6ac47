#pragma once

#include <QImage>

namespace platform {
class Archive;
}

namespace capture {

// The archive form of an image inside settings and drawings: tag 3, schema 1, the
// length and a PNG file; the older tag-2 form (a packed DIB) and a bare BMP file are
// read too. Reads raise platform::ArchiveException on a short or inconsistent archive,
// checking every length before allocating, and on a picture that is not a sound file
// of a format the program writes (PNG, BMP, JPEG, GIF, TIFF) within 64 Mi pixels.
// Any thread.

constexpr quint16 kImageArchiveTag = 3;
constexpr quint16 kLegacyDibTag = 2;
constexpr quint16 kBitmapFileTag = 0x4D42; // "BM"
constexpr quint32 kImageArchiveSchema = 1;

// Stores `image`, or loads it into `image`. Loading returns whether an image came
// back in ARGB32; an archived empty image loads as an empty image and returns false.
bool serializeImage(platform::Archive& archive, QImage& image);

// Writes the length and the PNG bytes; an empty image, or one that cannot be
// encoded, is written as length 0 so the record stays whole.
bool writeEncodedImage(platform::Archive& archive, const QImage& image);

// Reads the tag-2 form after its tag: a device-dependent picture (opaque), with its
// transparent colour, if it has one, made fully transparent.
bool readLegacyDib(platform::Archive& archive, QImage& image);

} // namespace capture
