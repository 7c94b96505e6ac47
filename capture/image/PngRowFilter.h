#pragma once

#include <QtGlobal>

namespace capture {

// The rows of an ARGB32 image as the PNG encoder reads them, in the byte order of
// QRgb values in memory.
struct PngSourceRows
{
    const uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
    int channels = 4; // 3 leaves alpha out

    // A filtered row: the filter type, then red, green, blue (and alpha) of each pixel.
    qsizetype filteredRowBytes() const { return 1 + qsizetype(width) * channels; }
};

// Writes row y converted to RGB(A) and filtered, filteredRowBytes() bytes, to `out`.
// The filter is the one libpng picks by default: of the five, the one whose bytes, read
// as signed numbers, have the smallest sum of magnitudes. The sums come from one pass
// over the source rows and only the chosen filter is written. Any thread.
void filterPngRow(const PngSourceRows& rows, int y, uchar* out);

} // namespace capture
