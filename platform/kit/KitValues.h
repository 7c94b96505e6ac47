#pragma once

#include <QColor>
#include <QString>

namespace platform::kit {

// A colour with components from 0.0 to 1.0, as the drawing kit keeps it.
struct Color
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;

    bool operator==(const Color&) const = default;
    [[nodiscard]] bool isEmpty() const { return alpha <= 0.0 && red == 0.0 && green == 0.0 && blue == 0.0; }
};

// A fill: one colour, or a gradient between two of the kit's 19 gradient kinds
// (0 = plain colour), with an opacity from 0.0 to 1.0.
struct Brush
{
    static constexpr int kMaxGradientType = 18;

    Color color;
    Color gradientColor;
    int gradientType = 0;
    double opacity = 1.0;
    bool empty = true;

    bool operator==(const Brush&) const = default;
    [[nodiscard]] bool isEmpty() const { return empty; }
    [[nodiscard]] bool isPlainColor() const { return gradientType == 0; }
};

// How a text is laid out and drawn. Alignment codes: 0 near, 1 far, 2 centre.
struct TextFormat
{
    QString family = QStringLiteral("Liberation Sans");
    double size = 12.0; // pixels; negative sizes are taken by absolute value
    int weight = 400;   // 700 and up is bold
    int style = 0;      // 0 normal, 1 oblique, 2 italic
    bool underline = false;
    bool strikethrough = false;
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
    bool wordWrap = false;
    bool clip = false;
    double angle = 0.0; // degrees
    bool rotated = false;
    QString locale;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform::kit
