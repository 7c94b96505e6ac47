#pragma once

#include "platform/kit/KitValues.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// Bridges from the drawing kit's colours, brushes and text formats to QPainter, and
// the images kept in the program's resources. Any thread that owns the painter; fonts
// need a QGuiApplication.

[[nodiscard]] QRgb ColorToArgb(const platform::kit::Color& color);
// The brush's colour with the brush's opacity as alpha.
[[nodiscard]] QRgb BrushToArgb(const platform::kit::Brush& brush);
// Nothing for an empty brush or a gradient.
[[nodiscard]] std::optional<QBrush> CreateGdipBrush(const platform::kit::Brush& brush);

// How a text is placed in its rectangle: the alignment, wrapping and clipping a text
// format asks for, as QPainter's text flags.
struct StringFormat
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignTop;
    bool wordWrap = false;
    bool clip = false;

    [[nodiscard]] int drawFlags() const;
};

// The font of a text format (pixel size, bold from weight 700, italic for the italic
// and oblique styles) and its string format and angle. An alignment code other than
// 0 near, 1 far, 2 centre leaves that alignment of `format`. Nothing for a size below
// one pixel. A family that is not installed falls back to the standard sans-serif.
[[nodiscard]] std::optional<QFont> CreateGdipTextLayout(
    const platform::kit::TextFormat& textFormat, StringFormat& format, double& angle);

// The bounds of the text as DrawFormattedText draws it in `layout`, rotated about
// their centre for a non-zero angle; empty for an empty text.
[[nodiscard]] QRectF MeasureFormattedText(
    QPainter& painter, const QString& text, const QRectF& layout, const platform::kit::TextFormat& textFormat);
// Draws the text in `rect`, rotated by the format's angle about the text centre and
// moved back inside `rect` where the rotation takes it out.
void DrawFormattedText(QPainter& painter, const QString& text, const QRectF& rect,
    const platform::kit::TextFormat& textFormat, const platform::kit::Brush& brush);

// Draws the image scaled by the smaller side ratio (it may grow) and centred in `rect`.
void DrawImageFitted(QPainter& painter, const QImage& image, const QRectF& rect, double opacity);

// A one-pixel bevel in shades of the brush's colour: light top, dark bottom, gradient
// sides, and an outline in the colour darkened by 0.23.
void DrawBevelBorder(QPainter& painter, const QRectF& rect, const platform::kit::Brush& brush);

// The PNG resource ":/png/<id>.png", read at the first call and kept; a null image when
// it is missing or does not decode. Any thread.
[[nodiscard]] QImage LoadPngResource(int resourceId);
