#pragma once

#include <QPixmap>

// The options window's icon strips (group icons 486-488, page icons 511-513), painted
// at run time in the accent colour: one square cell per icon, left to right. An
// unknown id gives a null pixmap. UI thread only.
[[nodiscard]] QPixmap OptionsIconStrip(int stripId);
// One icon of a strip; null when the strip or index is unknown.
[[nodiscard]] QPixmap OptionsIcon(int stripId, int index);
