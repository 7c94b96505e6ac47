#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QWidget;

// What the capture widget paints round its tiles and in its caption. UI thread only.

// The system sizes the grip dots follow.
struct WidgetPaintMetrics
{
    int smallIcon = 16;    // small-icon side
    int scrollExtent = 16; // width of a vertical and height of a horizontal scroll bar
};
[[nodiscard]] WidgetPaintMetrics WidgetPaintMetricsOf(const QWidget* widget);

// Dot side and gap: 2 and 1 for 16-pixel small icons, 3 and 1 for 20, else 4 and 2.
struct GripDotSize
{
    int dot;
    int gap;
};
[[nodiscard]] GripDotSize GripDotSizeFor(int smallIcon);

// The grip dots in the two bottom corners of `client`, each within two scroll-bar
// extents of its corner, before clipping to what lies outside the tiles' circle.
[[nodiscard]] std::vector<QRect> GripDotRects(const QRect& client, const WidgetPaintMetrics& metrics);

inline const QColor kGripDotColor(191, 191, 191);

// The grip dots, painted only where the client area lies outside the ellipse of the
// client rectangle grown by a scroll-bar extent.
void DrawWidget(QPainter& painter, const QRect& client, const WidgetPaintMetrics& metrics);

// White on a caption colour with any component of 128 or less, else black.
[[nodiscard]] QColor WidgetCaptionTextColor(const QColor& caption);

// The font the caption's title is drawn in: `font`, made a pixel smaller at a time, down
// to three quarters of its size, until the title fits `width`; `font` when it never does.
[[nodiscard]] QFont FittedCaptionFont(const QString& title, const QFont& font, int width);

// The caption: filled with `caption`, the title on one line, vertically centred, centred
// when it fits (in the fitted font), else from the left with an ellipsis; right to left
// with `rtl`.
void DrawWidgetCaptionText(QPainter& painter, const QRect& rect, const QString& title, const QColor& caption,
                           const QFont& font, bool rtl);
