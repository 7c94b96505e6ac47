#pragma once

#include <QRgb>

// Options keep colours in the 0x00BBGGRR order of their stored form; drawing takes RGB.
[[nodiscard]] constexpr QRgb colorRefToRgb(quint32 colorRef)
{
    return qRgb(int(colorRef & 0xFF), int(colorRef >> 8 & 0xFF), int(colorRef >> 16 & 0xFF));
}

// The stored form of an RGB colour; alpha is dropped.
[[nodiscard]] constexpr quint32 rgbToColorRef(QRgb rgb)
{
    return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16;
}
