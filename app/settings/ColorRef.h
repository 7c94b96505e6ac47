#pragma once

#include <QRgb>

// Options keep colours in the 0x00BBGGRR order of their stored form; drawing takes RGB.
[[nodiscard]] constexpr QRgb colorRefToRgb(quint32 colorRef)
{
    return qRgb(int(colorRef & 0xFF), int(colorRef >> 8 & 0xFF), int(colorRef >> 16 & 0xFF));
}
