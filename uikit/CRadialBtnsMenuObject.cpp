#include "uikit/CRadialBtnsMenuObject.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QRectF SquareOf(const QRectF& rect)
{
    const double side = std::min(rect.width(), rect.height());
    QRectF square(0.0, 0.0, side, side);
    square.moveCenter(rect.center());
    return square;
}

QPointF OnCircle(const QPointF& centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

QRectF CircleRect(const QPointF& centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius};
}

} // namespace

int CRadialBtnsMenuObject::RingCount() const
{
    return std::max(0, ItemCount() - (HasCentreButton() ? 1 : 0));
}

void CRadialBtnsMenuObject::LayoutItems()
{
    const QRectF square = SquareOf(Rect()).adjusted(3.0, 3.0, -3.0 - ShadowSize(), -3.0 - ShadowSize());
    m_outerRadius = square.width() / 2.0;
    m_innerRadius = 0.2 * square.width() + 1.0;
    m_centre = square.center();
    const int ring = RingCount();
    const double sweep = ring > 0 ? 360.0 / ring : 0.0;
    for (int k = 0; k < ring; ++k) {
        CButtonsMenuItem& item = Item(k);
        const double from = StartAngle() - sweep / 2.0 + k * sweep;
        QPainterPath shape;
        shape.arcMoveTo(CircleRect(m_centre, m_outerRadius), from);
        shape.arcTo(CircleRect(m_centre, m_outerRadius), from, sweep);
        shape.lineTo(OnCircle(m_centre, m_innerRadius, from + sweep));
        shape.arcTo(CircleRect(m_centre, m_innerRadius), from + sweep, -sweep);
        shape.closeSubpath();
        item.shape = shape;
        item.isCentre = false;
        item.iconCentre = OnCircle(m_centre, 2.0 * m_outerRadius / 3.0, from + sweep / 2.0);
    }
    if (HasCentreButton() && ItemCount() > 0) {
        CButtonsMenuItem& centre = Item(ItemCount() - 1);
        QPainterPath shape;
        shape.addEllipse(m_centre, m_innerRadius, m_innerRadius);
        centre.shape = shape;
        centre.isCentre = true;
        centre.iconCentre = m_centre;
    }
}

int CRadialBtnsMenuObject::HitTestItem(const QPointF& point) const
{
    const QRectF square = SquareOf(Rect());
    const double s = ShadowSize();
    const double left = square.left() + 2.0;
    const double right = square.right() - 2.0 - s;
    const QPointF centre((left + right) / 2.0, (square.top() + 2.0 + square.bottom() - 2.0 - s) / 2.0);
    const double radius = (right - left) / 2.0;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double d = std::hypot(dx, dy);
    if (d > radius)
        return -1;
    if (d <= 0.4 * radius + 1.0)
        return HasCentreButton() && ItemCount() > 0 ? ItemCount() - 1 : -1;
    const int n = RingCount();
    if (n == 0)
        return -1;
    double t = std::acos(dx / d) * 180.0 / std::numbers::pi;
    t = std::fmod(t, 360.0);
    if (dy > 0.0)
        t = 360.0 - t;
    const double u = 360.0 / n;
    const double r0 = StartAngle() - u / 2.0;
    const int index = r0 > t ? n - 1 - static_cast<int>((r0 - t) / u) : static_cast<int>((t - r0) / u);
    // The sector that straddles 0 degrees can come out one turn off.
    return ((index % n) + n) % n;
}

QRegion CRadialBtnsMenuObject::WindowRegion(const QSize& client) const
{
    QRegion region(QRect(QPoint(0, 0), client), QRegion::Ellipse);
    if (HasCentreButton())
        return region;
    const double cx = client.width() / 2.0 + 0.5;
    const double cy = client.height() / 2.0 + 0.5;
    const double rx = 0.2 * client.width();
    const double ry = 0.2 * client.height();
    const QRect hole(static_cast<int>(std::lround(cx - rx)), static_cast<int>(std::lround(cy - ry)),
                     static_cast<int>(std::lround(2.0 * rx)), static_cast<int>(std::lround(2.0 * ry)));
    return region.xored(QRegion(hole, QRegion::Ellipse));
}

void CRadialBtnsMenuObject::DrawBackground(QPainter& painter)
{
    const QRectF outer = CircleRect(m_centre, m_outerRadius);
    const double s = ShadowSize();
    QPainterPath face;
    face.addEllipse(outer);
    // A shadow is only cast on a translucent window, where no region cuts the centre
    // out: without a centre button the ring is drawn alone.
    if (s > 0.0 && !HasCentreButton()) {
        QPainterPath hole;
        hole.addEllipse(CircleRect(m_centre, m_innerRadius));
        face = face.subtracted(hole);
    }
    if (s > 0.0)
        painter.fillPath(face.translated(s, s), ShadowBrush(outer.translated(s, s)));
    painter.fillPath(face, FaceBrush(outer));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CurrentColors().border, 1.0));
    painter.drawEllipse(outer);
}

void CRadialBtnsMenuObject::DrawForeground(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CurrentColors().border, 1.0));
    painter.drawEllipse(CircleRect(m_centre, m_innerRadius));
}
