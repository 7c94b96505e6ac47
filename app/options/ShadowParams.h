#pragma once

#include <QtGlobal>

// The drop shadow's parameters, as the shadow option holds them and the image's drop
// shadow takes them. A value.
struct ShadowParams
{
    quint32 color = 0; // 0x00BBGGRR
    qint32 opacity = 50; // percent
    qint32 size = 100; // percent of the image
    qint32 enlarge = 16; // pixels
    qint32 blur = 16; // pixels
    qint32 angle = 0; // degrees
    qint32 distance = 0; // pixels

    bool operator==(const ShadowParams&) const = default;
};
