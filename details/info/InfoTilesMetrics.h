#pragma once

#include <QSize>
#include <QString>

#include <array>

// The info window's tiles: what each one says and does, and the sizes that follow from
// the small-icon width and the UI font. Plain values; any thread.

struct InfoTileSpec
{
    QString text;
    int commandId = 0;
    QString description; // with the product name put in
    int iconId = 0;
};

struct InfoTilesMetrics
{
    int sizeClass = 0; // 0 below 20 pixels, 1 from 20 to 23, 2 from 24
    int margin = 16; // m: the container's margin and the spacing between tiles
    QSize square; // a normal tile
};

// `fontHeight` is the height of the regular UI font (its sign is ignored).
[[nodiscard]] InfoTilesMetrics ComputeInfoTilesMetrics(int smallIconWidth, int fontHeight);
// The four tiles in order, with the icons of the metrics' size class.
[[nodiscard]] std::array<InfoTileSpec, 4> InfoTileSpecs(const QString& productName, const InfoTilesMetrics& metrics);
// The info frame's client size: four squares, a margin either side and three spacings
// wide, three and a half squares high.
[[nodiscard]] QSize InfoFrameClientSize(const InfoTilesMetrics& metrics);
