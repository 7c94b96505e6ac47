#include "diagram/core/ThemeColors.h"

#include "diagram/core/CGraphicsContext.h"
#include "diagram/core/SaturatingCast.h"

#include <algorithm>
#include <cmath>

namespace Common {

using namespace platform::gdi;

namespace {

// Hue, lightness and saturation, each 0 to 1.
struct Hls
{
    double h = 0;
    double l = 0;
    double s = 0;
};

Hls toHls(COLORREF color)
{
    const double r = GetRValue(color) / 255.0;
    const double g = GetGValue(color) / 255.0;
    const double b = GetBValue(color) / 255.0;
    const double max = std::max({ r, g, b });
    const double min = std::min({ r, g, b });
    Hls hls;
    hls.l = (max + min) / 2;
    if (max == min)
        return hls;
    const double delta = max - min;
    hls.s = hls.l < 0.5 ? delta / (max + min) : delta / (2 - max - min);
    if (r == max)
        hls.h = (g - b) / delta;
    else if (g == max)
        hls.h = (b - r) / delta + 2;
    else
        hls.h = (r - g) / delta + 4;
    hls.h /= 6;
    if (hls.h < 0)
        hls.h += 1;
    return hls;
}

double hueValue(double m1, double m2, double h)
{
    if (h < 0)
        h += 1;
    else if (h > 1)
        h -= 1;
    if (6 * h < 1)
        return m1 + (m2 - m1) * 6 * h;
    if (2 * h < 1)
        return m2;
    if (3 * h < 2)
        return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
    return m1;
}

COLORREF toRgb(const Hls& hls)
{
    const auto channel = [](double value) { return SaturatingTruncate(value * 255); };
    if (hls.s == 0) {
        const int v = channel(hls.l);
        return RGB(v, v, v);
    }
    const double m2 = hls.l <= 0.5 ? hls.l * (1 + hls.s) : hls.l + hls.s - hls.l * hls.s;
    const double m1 = 2 * hls.l - m2;
    return RGB(channel(hueValue(m1, m2, hls.h + 1.0 / 3.0)), channel(hueValue(m1, m2, hls.h)),
               channel(hueValue(m1, m2, hls.h - 1.0 / 3.0)));
}

COLORREF adjust(COLORREF color, int percent)
{
    Hls hls = toHls(color);
    const double x = percent < 0 ? hls.l : 1 - hls.l;
    hls.l += x * percent / 100.0;
    return toRgb(hls);
}

// Row 1 of each theme: light background, dark text, second background, second text
// and six accents.
constexpr std::array<std::array<COLORREF, 10>, kThemeCount> kBaseColors = { {
    { 0xFFFFFF, 0x000000, 0xE6E6E7, 0x6A5444, 0xD59B5B, 0x317DED, 0x281FDA, 0x00C0FF, 0xC47244, 0x47AD70 },
    { 0xFFFFFF, 0x000000, 0xE1ECEE, 0x7D491F, 0xBD814F, 0x4D50C0, 0x59BB9B, 0xA26480, 0xC6AC4B, 0x4696F7 },
    { 0xFFFFFF, 0x000000, 0xF8F8F8, 0x000000, 0xDDDDDD, 0xB2B2B2, 0x969696, 0x808080, 0x5F5F5F, 0x4D4D4D },
    { 0xFFFFFF, 0x000000, 0xD1C2C9, 0x6D6769, 0x66B9CE, 0x84B09C, 0xC9B16B, 0xCF8565, 0xC96B7E, 0xBB79A3 },
    { 0xFFFFFF, 0x000000, 0xD1DEE3, 0x323232, 0x097FF0, 0x36299F, 0x7C581B, 0x42854E, 0x784860, 0x5998C1 },
    { 0xFFFFFF, 0x000000, 0xD7D1C5, 0x866B64, 0x4963D1, 0x00B4CC, 0xAEAD8C, 0x707B8C, 0x8CB08F, 0x4990D1 },
    { 0xFFFFFF, 0x000000, 0xFAF5DE, 0x464646, 0xBFA22D, 0x281FDA, 0x1B64EB, 0x9D6339, 0x784B47, 0x4A3C7D },
    { 0xFFFFFF, 0x000000, 0xDCE5E9, 0x646469, 0x1748D3, 0x1F2D9B, 0x6A8EA2, 0x516295, 0x858491, 0x5D5D85 },
    { 0xFFFFFF, 0x000000, 0xF9F5DB, 0x7B6104, 0xC66F0F, 0xD99D00, 0xD9D00B, 0x9BCF10, 0x62CA7C, 0x49C2A5 },
    { 0xFFFFFF, 0x000000, 0xDEEBEA, 0x556A67, 0x76A372, 0xB0CCB0, 0xD7CDA8, 0xAFBEC0, 0x97C5CE, 0xB7B7E8 },
    { 0xFFFFFF, 0x000000, 0xC3DDEB, 0x555F77, 0xD2B694, 0x4780DD, 0x81ABA5, 0x5CB2D8, 0x9DA77B, 0x8C8C96 },
    { 0xFFFFFF, 0x000000, 0xFFECD6, 0x6F5B4E, 0x3BD17F, 0x7A15EA, 0x0AB8FE, 0xDCAD00, 0xC88A73, 0x9FB31A },
    { 0xFFFFFF, 0x000000, 0xD6D4D4, 0x78635A, 0x00ADF0, 0xCCB560, 0x7D6CE6, 0x6DB76B, 0x5186E8, 0x4748C6 },
    { 0xFFFFFF, 0x000000, 0xEDE7F4, 0x9A3FB1, 0x683DB8, 0xBB66AC, 0x366CDE, 0x39B6F9, 0xA46DCF, 0x3D8DFA },
    { 0xFFFFFF, 0x000000, 0x9DF3FF, 0x6D5F57, 0x3786FE, 0xD99875, 0x162CB3, 0x2DCDF5, 0xD5BAAE, 0x847C77 },
    { 0xFFFFFF, 0x000000, 0xECE9DD, 0x534646, 0xA37C72, 0xCDB89F, 0x7ADAD2, 0x7ADAFA, 0x7284B8, 0x6A738E },
    { 0xFFFFFF, 0x000000, 0xC9FAFE, 0x264D44, 0x92B5A5, 0x47A4F3, 0x29BCE7, 0xA792D0, 0xC0859C, 0xC29E80 },
    { 0xFFFFFF, 0x000000, 0xC9DEE7, 0x1C274F, 0xA79138, 0x0AB8FE, 0x2E2DC3, 0x33AA84, 0x054396, 0x8D5A47 },
    { 0xFFFFFF, 0x000000, 0xD0D2D4, 0x3B3B3B, 0xB0A06E, 0x0AAFCC, 0xA4898D, 0x608574, 0x73929E, 0x8D847E },
    { 0xFFFFFF, 0x000000, 0xC9EEFB, 0x303B4E, 0x2EA2F0, 0x4E64A5, 0x808BB5, 0x6D98C3, 0x7495A1, 0x2975C1 },
    { 0xFFFFFF, 0x000000, 0xDEDEDE, 0x564442, 0x8A5453, 0x868043, 0xA34DA0, 0x2D65C4, 0x3D5D8B, 0xB5925C },
    { 0xFFFFFF, 0x000000, 0xD2D2D2, 0x666666, 0x8C38FF, 0x5900E4, 0x7F009C, 0x7F0068, 0xD35B00, 0x9E3400 },
} };

using PercentSet = std::array<int, 5>;
constexpr PercentSet kDarkenLight = { -5, -15, -25, -35, -50 };    // column 1
constexpr PercentSet kLightenDark = { 50, 35, 25, 15, 5 };         // column 2, and black
constexpr PercentSet kDarkenSecond = { -10, -25, -50, -75, -90 };  // column 3, and very light
constexpr PercentSet kAccent = { 80, 60, 40, -25, -50 };           // columns 4 to 10

// Lightness above which an accent counts as very light and is only darkened.
constexpr double kVeryLight = 0.85;

const PercentSet& percentsFor(int column, COLORREF base)
{
    if (column == 0)
        return kDarkenLight;
    if (column == 1 || base == 0)
        return kLightenDark;
    if (column == 2 || toHls(base).l > kVeryLight)
        return kDarkenSecond;
    return kAccent;
}

using ThemeTable = std::array<ThemeColorArray, kThemeCount>;

ThemeTable buildThemes()
{
    ThemeTable themes {};
    for (int t = 0; t < kThemeCount; ++t) {
        for (int column = 0; column < 10; ++column) {
            const COLORREF base = kBaseColors[size_t(t)][size_t(column)];
            themes[size_t(t)][size_t(column)] = base;
            const PercentSet& percents = percentsFor(column, base);
            for (int row = 1; row < 6; ++row)
                themes[size_t(t)][size_t(row * 10 + column)] = adjust(base, percents[size_t(row - 1)]);
        }
    }
    return themes;
}

int themeOf(const IThemeIndexSource* model) { return model ? model->GetThemeIndex() : 0; }

} // namespace

const ThemeColorArray* GetThemeColors(int theme)
{
    static const ThemeTable s_themes = buildThemes();
    if (theme < 0 || theme >= kThemeCount)
        return nullptr;
    return &s_themes[size_t(theme)];
}

COLORREF MapThemeColor(const IThemeIndexSource* model, COLORREF color) { return MapThemeColor(themeOf(model), color); }

COLORREF MapThemeColor(int theme, COLORREF color)
{
    const auto* colors = GetThemeColors(theme);
    if (!IsThemeColorRef(color) || !colors)
        return color;
    return (*colors)[color - 1];
}

COLORREF AdjustThemeColorLightness(COLORREF color, int percent, const IThemeIndexSource* model)
{
    const bool reference = IsThemeColorRef(color);
    const COLORREF adjusted = adjust(MapThemeColor(model, color), std::clamp(percent, -100, 100));
    const auto* colors = GetThemeColors(themeOf(model));
    if (!reference || !colors)
        return adjusted;
    const auto it = std::find(colors->begin(), colors->end(), adjusted);
    return it == colors->end() ? adjusted : COLORREF(it - colors->begin() + 1);
}

int GetThemeIndex(const CGraphicsContext* context)
{
    if (!context)
        return 0;
    return context->GetThemeIndex() >= 0 ? context->GetThemeIndex() : -1;
}

} // namespace Common
