#include "diagram/shapes/GdiPlusGraphics.h"

#include "diagram/core/CGraphicsContext.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

GdiPlusGraphics::GdiPlusGraphics(Common::CGraphicsContext* context)
{
    m_scope.emplace(context);
    m_painter = m_scope->Get();
}

GdiPlusGraphics::GdiPlusGraphics(QPainter& painter)
    : m_painter(&painter)
{
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
}

GdiPlusGraphics::~GdiPlusGraphics()
{
    if (!m_scope && m_painter)
        m_painter->restore();
}

void GdiPlusGraphics::DrawPolygon(const QPen& pen, const QPolygon& points)
{
    if (!m_painter)
        return;
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawPolygon(points);
}

void GdiPlusGraphics::DrawLines(const QPen& pen, const QPolygon& points)
{
    if (!m_painter)
        return;
    m_painter->setPen(pen);
    m_painter->drawPolyline(points);
}

void GdiPlusGraphics::DrawLine(const QPen& pen, QPoint from, QPoint to)
{
    if (!m_painter)
        return;
    m_painter->setPen(pen);
    m_painter->drawLine(from, to);
}

void GdiPlusGraphics::DrawEllipse(const QPen& pen, const QRectF& box)
{
    if (!m_painter)
        return;
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawEllipse(box);
}

void GdiPlusGraphics::FillPolygon(const QColor& color, const QPolygon& points)
{
    if (!m_painter)
        return;
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(color);
    m_painter->drawPolygon(points, Qt::WindingFill);
}

void GdiPlusGraphics::FillEllipse(const QColor& color, const QRectF& box)
{
    if (!m_painter)
        return;
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(color);
    m_painter->drawEllipse(box);
}

void GdiPlusGraphics::DrawPath(const QPen& pen, const QPainterPath& path)
{
    if (m_painter)
        m_painter->strokePath(path, pen);
}

void GdiPlusGraphics::FillPath(const QBrush& brush, const QPainterPath& path)
{
    if (m_painter)
        m_painter->fillPath(path, brush);
}

void GdiPlusGraphics::FillAndStroke(Common::CGraphicsContext* context, const QPainterPath& path)
{
    GdiPlusGraphics graphics(context);
    if (const QBrush* brush = context->GetFillBrush())
        graphics.FillPath(*brush, path);
    if (const QPen* pen = context->GetLinePen())
        graphics.DrawPath(*pen, path);
}
