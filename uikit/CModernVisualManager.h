#pragma once

#include "platform/kit/VisualManager.h"

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <optional>

class QPainter;

// The program's look: the kit's flat manager in a light or dark scheme with one of ten
// accent colours, square 3-pixel frames and its own button-text, list and expand-box
// drawing. Installed by ApplyTheme; UI thread only.
class CModernVisualManager : public platform::kit::VisualManager
{
public:
    static constexpr int kAccentCount = 10;
    static constexpr int kFrameWidth = 3;

    [[nodiscard]] static QColor AccentColor(int index);
    // Each component above 128: such a colour takes black text, any other white.
    [[nodiscard]] static bool IsLightColor(const QColor& color);
    // The history labels' colours 1 to 7; invalid (the -1 colour) for any other index.
    [[nodiscard]] static QColor LabelColor(int index);

    // Scheme and accent index as the theme options hold them; an index out of range
    // keeps the current accent.
    void SetColors(platform::kit::ColorScheme scheme, int accentIndex);
    void setScheme(platform::kit::ColorScheme scheme, QColor accent) override;

    [[nodiscard]] int frameWidth(const QWidget* window) const override;
    // Square corners: a region one pixel larger than the window; none when maximised.
    [[nodiscard]] std::optional<QRegion> frameRegion(const QSize& window, bool maximized) const override;
    // White in the dark scheme or on a pressed button, else black; grey when inactive.
    [[nodiscard]] QColor captionGlyphColor(const platform::kit::ButtonState& state, bool active) const override;
    [[nodiscard]] QColor pushButtonTextColor(const platform::kit::ButtonState& state) const override;
    QColor fillComboItem(QPainter& painter, const QRect& rect, bool selected) const override;

    // The plus/minus box of tree-like lists, centred on `item`.
    void DrawExpandBox(QPainter& painter, const QRect& item, bool expanded, double dpiFactor = 1.0) const;
    // Fills a list item 2 pixels narrower than its rectangle; the text colour to use.
    QColor FillListItem(QPainter& painter, const QRect& item, bool selected) const;
};

// Makes a CModernVisualManager with the theme options' values the kit's default.
void ApplyTheme(platform::kit::ColorScheme scheme, int accentIndex);
