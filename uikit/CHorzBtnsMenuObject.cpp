#include "uikit/CHorzBtnsMenuObject.h"

#include <QPainter>
#include <QPainterPath>

void CHorzBtnsMenuObject::LayoutItems()
{
    m_frame = Rect().adjusted(1.0, 1.0, -1.0 - ShadowSize(), -1.0 - ShadowSize());
    if (ItemCount() == 0)
        return;
    const double cell = m_frame.width() / ItemCount();
    for (int k = 0; k < ItemCount(); ++k) {
        CButtonsMenuItem& item = Item(k);
        const QRectF area(m_frame.left() + k * cell, m_frame.top(), cell, m_frame.height());
        QPainterPath shape;
        shape.addRect(area);
        item.shape = shape;
        item.iconCentre = area.center();
    }
}

int CHorzBtnsMenuObject::HitTestItem(const QPointF& point) const
{
    const QRectF rect = Rect();
    const double right = rect.right() - ShadowSize();
    const double bottom = rect.bottom() - ShadowSize();
    if (ItemCount() == 0 || point.x() < rect.left() || point.x() > right || point.y() < rect.top()
        || point.y() > bottom)
        return -1;
    const double cell = (right - rect.left()) / ItemCount();
    for (int k = 0; k < ItemCount(); ++k) {
        if (point.x() <= rect.left() + (k + 1) * cell)
            return k;
    }
    return -1;
}

QRegion CHorzBtnsMenuObject::WindowRegion(const QSize& client) const
{
    return QRegion(QRect(QPoint(0, 0), client));
}

void CHorzBtnsMenuObject::DrawBackground(QPainter& painter)
{
    const double s = ShadowSize();
    if (s > 0.0)
        painter.fillRect(m_frame.translated(s, s), ShadowBrush(m_frame.translated(s, s)));
    painter.fillRect(m_frame, FaceBrush(m_frame));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CurrentColors().border, 1.0));
    painter.drawRect(m_frame);
}
