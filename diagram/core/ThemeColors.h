#pragma once

#include "platform/gdi/GdiTypes.h"

#include <array>

namespace Common {

class CGraphicsContext;

using platform::gdi::COLORREF;

inline constexpr int kThemeCount = 22;
inline constexpr int kThemeColorCount = 60;
using ThemeColorArray = std::array<COLORREF, kThemeColorCount>;

// What holds a drawing's theme index; the drawing model implements it.
class IThemeIndexSource
{
public:
    virtual ~IThemeIndexSource() = default;
    [[nodiscard]] virtual int GetThemeIndex() const = 0;
};

// Values 1 to 60 refer to an entry of the drawing's theme; everything else, 0
// included, is an ordinary colour.
[[nodiscard]] constexpr bool IsThemeColorRef(COLORREF color) { return color >= 1 && color <= kThemeColorCount; }

// The 60 colours of a theme, entry 1 first; null for an index outside 0 to 21.
[[nodiscard]] const ThemeColorArray* GetThemeColors(int theme);

// The theme entry when `color` is a reference and the theme index (0 without a
// model) is 0 to 21; otherwise the colour unchanged.
[[nodiscard]] COLORREF MapThemeColor(const IThemeIndexSource* model, COLORREF color);

// The same for a theme index that is already known (property values cache by it).
[[nodiscard]] COLORREF MapThemeColor(int theme, COLORREF color);

// The colour moved towards white (positive percent) or black (negative) by `percent`
// of the way in lightness. A reference comes back as the first theme entry equal to
// the result, else as the plain colour.
[[nodiscard]] COLORREF AdjustThemeColorLightness(COLORREF color, int percent, const IThemeIndexSource* model);

// 0 for no context; the context's theme index when it is 0 or more; otherwise -1.
[[nodiscard]] int GetThemeIndex(const CGraphicsContext* context);

} // namespace Common
