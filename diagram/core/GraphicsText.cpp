#include "diagram/core/GraphicsText.h"

#include "diagram/core/GraphicsContexts.h"
#include "diagram/core/SaturatingCast.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <cstdlib>

namespace Common {

namespace {

int logicalOf(int points, const CGraphicsContext& context)
{
    const platform::gdi::GdiDc* dc = context.GetAttribDC();
    if (!dc)
        return 0;
    const QSize ppi = dc->PixelsPerInch();
    // Font sizes come from drawings read from outside and may be any number.
    const QPoint device(
        SaturatingNarrow(qint64(ppi.width()) * points / 72), SaturatingNarrow(qint64(ppi.height()) * points / 72));
    return SaturatingNarrow(std::abs(qint64(dc->DPtoLP(device).y()) - dc->DPtoLP(QPoint(0, 0)).y()));
}

} // namespace

int PointsToLogical(int points, const CGraphicsContext* context)
{
    if (context)
        return logicalOf(points, *context);
    const CMemoryGraphicsContext screen;
    return logicalOf(points, screen);
}

int LogicalToPoints(int logical)
{
    const CMemoryGraphicsContext screen;
    const platform::gdi::GdiDc* dc = screen.GetAttribDC();
    const qint64 pixels = std::abs(qint64(dc->LPtoDP(QPoint(logical, logical)).y()) - dc->LPtoDP(QPoint(0, 0)).y());
    return SaturatingNarrow(pixels * 72 / dc->PixelsPerInch().height());
}

QPointF RotatedTextShift(const QRectF& measured, const QRectF& layout, double angle)
{
    QTransform rotation;
    rotation.translate(measured.center().x(), measured.center().y());
    rotation.rotate(angle);
    rotation.translate(-measured.center().x(), -measured.center().y());
    const QRectF bounds = rotation.mapRect(measured);
    const auto shift = [](double low, double high, double min, double max) {
        if (low < min)
            return min - low;
        if (high > max)
            return max - high;
        return 0.0;
    };
    return QPointF(shift(bounds.left(), bounds.right(), layout.left(), layout.right()),
                   shift(bounds.top(), bounds.bottom(), layout.top(), layout.bottom()));
}

void DrawStringRotated(QPainter& painter, const QString& text, const QRectF& layout, const QFont& font,
                       const QBrush& brush, Qt::Alignment alignment, double angle)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QPen(brush, 0));
    const int flags = int(alignment) | Qt::TextWordWrap;
    if (angle == 0) {
        painter.drawText(layout, flags, text);
        painter.restore();
        return;
    }
    const QRectF measured = QFontMetricsF(font).boundingRect(layout, flags, text);
    const QRectF shifted = measured.translated(RotatedTextShift(measured, layout, angle));
    const QTransform base = painter.transform();
    painter.translate(shifted.center());
    painter.rotate(angle);
    painter.drawText(QRectF(-measured.width() / 2, -measured.height() / 2, measured.width(), measured.height()), flags,
                     text);
    painter.setTransform(base);
    painter.restore();
}

} // namespace Common
