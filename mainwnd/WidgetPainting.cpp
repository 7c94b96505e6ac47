#include "mainwnd/WidgetPainting.h"

#include "platform/kit/VisualManager.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QWidget>

WidgetPaintMetrics WidgetPaintMetricsOf(const QWidget* widget)
{
    const QStyle* style = widget->style();
    return {style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget),
            style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget)};
}

GripDotSize GripDotSizeFor(int smallIcon)
{
    if (smallIcon == 16)
        return {2, 1};
    if (smallIcon == 20)
        return {3, 1};
    return {4, 2};
}

std::vector<QRect> GripDotRects(const QRect& client, const WidgetPaintMetrics& metrics)
{
    const GripDotSize size = GripDotSizeFor(metrics.smallIcon);
    const int step = size.dot + size.gap;
    const int reach = 2 * metrics.scrollExtent;
    // Exclusive right and bottom edges, as the dots are counted from them.
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    std::vector<QRect> dots;
    for (int column = 0; client.left() + column * step < client.left() + reach; ++column) {
        for (int row = 0; bottom - row * step > bottom - reach; ++row) {
            const int rowBottom = bottom - row * step;
            dots.emplace_back(client.left() + column * step, rowBottom - size.dot, size.dot, size.dot);
            dots.emplace_back(right - column * step - size.dot, rowBottom - size.dot, size.dot, size.dot);
        }
    }
    return dots;
}

void DrawWidget(QPainter& painter, const QRect& client, const WidgetPaintMetrics& metrics)
{
    const int s = metrics.scrollExtent;
    const QRect grown(client.left() - s, client.top() - s, client.width() + 2 * s + 1, client.height() + 2 * s + 1);
    painter.save();
    painter.setClipRegion(QRegion(client).xored(QRegion(grown, QRegion::Ellipse)));
    for (const QRect& dot : GripDotRects(client, metrics))
        painter.fillRect(dot, kGripDotColor);
    painter.restore();
}

QColor WidgetCaptionTextColor(const QColor& caption)
{
    return platform::kit::isLightColor(caption) ? QColor(Qt::black) : QColor(Qt::white);
}

QFont FittedCaptionFont(const QString& title, const QFont& font, int width)
{
    const int size = QFontInfo(font).pixelSize();
    QFont fitted = font;
    for (int pixels = size; pixels * 4 >= size * 3; --pixels) {
        fitted.setPixelSize(pixels);
        if (QFontMetrics(fitted).horizontalAdvance(title) <= width)
            return fitted;
    }
    return font;
}

void DrawWidgetCaptionText(QPainter& painter, const QRect& rect, const QString& title, const QColor& caption,
                           const QFont& font, bool rtl)
{
    painter.save();
    painter.fillRect(rect, caption);
    const QFont fitted = FittedCaptionFont(title, font, rect.width());
    painter.setFont(fitted);
    painter.setPen(WidgetCaptionTextColor(caption));
    painter.setClipRect(rect);
    painter.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const QFontMetrics metrics(fitted);
    const bool fits = metrics.horizontalAdvance(title) <= rect.width();
    const QString text = fits ? title : metrics.elidedText(title, Qt::ElideRight, rect.width());
    const Qt::Alignment horizontal = fits ? Qt::AlignHCenter : (Qt::AlignLeft | Qt::AlignAbsolute);
    painter.drawText(rect, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    painter.restore();
}
