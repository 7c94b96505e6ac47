#include "capture/selection/CSelMagnifier.h"

#include "platform/kit/VisualManager.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

using capture::TrackRect;

CSelMagnifier::CSelMagnifier(capture::TrackerHost& owner, int smallIconWidth, const Metrics& metrics)
    : CGrabTrackerObj(owner, smallIconWidth)
    , m_metrics(metrics)
{
}

QSize CSelMagnifier::LensSize() const
{
    return { m_metrics.lensWidth, m_metrics.lensWidth + LabelHeight() };
}

TrackRect CSelMagnifier::ChoosePlacement(
    QPoint point, QSize lens, QPoint cursorOffset, const TrackRect& screen, const TrackRect& avoid)
{
    const int x = point.x();
    const int y = point.y();
    const int dx = cursorOffset.x();
    const int dy = cursorOffset.y();
    const int w = lens.width();
    const int h = lens.height();
    auto at = [&](int left, int top) { return TrackRect { left, top, left + w, top + h }; };
    const TrackRect rightBelow = at(x + dx, y + dy);
    const TrackRect rightAbove = at(x + dx, y - dy - h);
    const TrackRect leftBelow = at(x - dx - w, y + dy);
    const TrackRect leftAbove = at(x - dx - w, y - dy - h);

    const bool fitsLeft = x - dx - w >= screen.left;
    const bool fitsRight = x + dx + w <= screen.right;
    const bool fitsAbove = y - dy - h >= screen.top;
    const bool fitsBelow = y + dy + h <= screen.bottom;
    const TrackRect avoided = avoid.normalized();
    auto free = [&](const TrackRect& place) { return avoided.isEmpty() || !place.intersects(avoided); };
    // The first free place of the candidates, else the fallback.
    auto firstFree = [&](std::initializer_list<TrackRect> candidates, const TrackRect& fallback) {
        for (const TrackRect& place : candidates)
            if (free(place))
                return place;
        return fallback;
    };

    if (!fitsLeft) {
        if (!fitsAbove)
            return rightBelow;
        if (!fitsBelow)
            return rightAbove;
        return firstFree({ rightBelow, rightAbove }, rightBelow);
    }
    if (!fitsRight) {
        if (!fitsAbove)
            return leftBelow;
        if (!fitsBelow)
            return leftAbove;
        return firstFree({ leftBelow }, leftAbove);
    }
    if (!fitsAbove)
        return firstFree({ rightBelow, leftBelow }, rightBelow);
    if (!fitsBelow)
        return firstFree({ rightAbove }, leftAbove);
    return firstFree({ rightBelow, leftAbove, rightAbove, leftBelow }, rightBelow);
}

QString CSelMagnifier::LabelText(
    const TrackRect* tracker, const TrackRect& client, const TrackRect& window, QPoint cursor)
{
    auto size = [](const TrackRect& rect) {
        const TrackRect r = rect.normalized();
        return QStringLiteral("Size: %1 x %2").arg(r.width()).arg(r.height());
    };
    if (tracker && tracker->width() != 0 && tracker->height() != 0)
        return size(*tracker);
    if (!client.normalized().isEmpty())
        return size(client);
    if (!window.normalized().isEmpty())
        return size(window);
    return QStringLiteral("Pos: %1, %2").arg(cursor.x()).arg(cursor.y());
}

void CSelMagnifier::Place(QPoint point, const TrackRect& avoid)
{
    const TrackRect place
        = ChoosePlacement(point, LensSize(), m_metrics.cursorOffset, m_owner.VirtualScreen(), avoid);
    m_labelOnTop = place.top < point.y();
    SetTrackRect(place);
    Redraw();
}

void CSelMagnifier::DrawLens(
    QPainter& painter, const QImage& frozen, QPoint cursor, int zoom, const QString& label) const
{
    const TrackRect r = m_rect.normalized();
    const int w = m_metrics.lensWidth;
    if (w <= 0 || r.isEmpty())
        return;
    const int labelHeight = LabelHeight();
    const QRect circle(r.left, m_labelOnTop ? r.top + labelHeight : r.top, w, w);
    const QRect strip(r.left, m_labelOnTop ? r.top : r.top + w, w, labelHeight);
    const platform::kit::KitColors& colors = platform::kit::visualManager().colors();
    const TrackRect screen = m_owner.VirtualScreen();

    painter.save();
    const int side = qRound(double(w) / std::max(zoom, 1));
    const QRect source(cursor.x() - side / 2 - screen.left, cursor.y() - side / 2 - screen.top, side, side);
    QPainterPath lens;
    lens.addEllipse(QRectF(circle));
    painter.setClipPath(lens);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(circle, Qt::black); // where the source runs off the screen
    painter.drawImage(QRectF(circle), frozen, QRectF(source));

    // The cross inverts what lies beneath, so it shows on any colour.
    const QPoint centre(circle.left() + w / 2 - 1, circle.top() + w / 2 - 1);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(QRect(centre.x() - w / 4, centre.y(), w / 2 + 1, 1), Qt::white);
    painter.fillRect(QRect(centre.x(), centre.y() - w / 4, 1, w / 2 + 1), Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipping(false);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colors.shadow, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(circle.left() - 1, circle.top() - 1, w, w));
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setPen(QPen(colors.shadow, 1));
    painter.setBrush(colors.toolTip);
    painter.drawRect(strip.adjusted(0, 0, -1, -1));
    painter.setPen(colors.toolTipText);
    painter.setFont(m_metrics.font);
    const QRect textArea = strip.adjusted(0, m_metrics.textDescent, 0, -m_metrics.textDescent);
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, label);
    painter.restore();
}
