#pragma once

#include <QtGlobal>

namespace platform {

// The five colours every ruler of the diagram views draws with, as COLORREF values.
struct RulerColors
{
    quint32 background;
    quint32 highlight;
    quint32 text;
    quint32 ticks;
    quint32 baseline;

    friend bool operator==(const RulerColors&, const RulerColors&) = default;
};

// The current ruler colours. Until a theme sets them: the application palette's button,
// base and three times its window-text colour. UI thread only.
[[nodiscard]] RulerColors GetRulerColors();
// Applying a theme sets them for every ruler.
void SetRulerColors(const RulerColors& colors);

} // namespace platform
