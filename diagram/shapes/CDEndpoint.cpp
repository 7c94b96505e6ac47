#include "diagram/shapes/CDEndpoint.h"

#include "diagram/components/CDRgn.h"
#include "diagram/components/CDTransform.h"
#include "diagram/components/GeometryFunctions.h"
#include "diagram/core/SaturatingCast.h"
#include "diagram/shapes/GdiPlusGraphics.h"

#include <QColor>
#include <QPen>

using Common::SaturatingRound;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);

int Saturate(qint64 value)
{
    return SaturatingRound(double(value));
}

} // namespace

CDEndpoint::CDEndpoint(EndpointStyle style)
    : m_style(style)
{
    if (const EndpointSize* size = FindEndpointSize(style)) {
        m_lengthPerUnit = size->lengthPerUnit;
        m_widthPerUnit = size->widthPerUnit;
        m_length = size->length;
        m_width = size->width;
    }
}

void CDEndpoint::Update(int x1, int y1, int x2, int y2, int lineWidth)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    if (lineWidth > 0) {
        m_length = Saturate(qint64(lineWidth) * m_lengthPerUnit);
        m_width = Saturate(qint64(lineWidth) * m_widthPerUnit);
    } else if (const EndpointSize* size = FindEndpointSize(m_style)) {
        m_length = size->length;
        m_width = size->width;
    }
}

void CDEndpoint::SetSize(int length, int width)
{
    m_length = length;
    m_width = width;
}

void CDEndpoint::Draw(GdiPlusGraphics&, const QPen&) const { }

void CDEndpoint::AddToRegion(CDRgn& region) const
{
    QPolygon points;
    ComputePoints(points);
    if (points.isEmpty())
        region.Clear();
    else
        region.SetPolyline(points.constData(), int(points.size()));
}

void CDEndpoint::ComputePoints(QPolygon& points) const
{
    points.clear();
}

CDEndpoint::Frame::Frame(QPoint lineStart, QPoint tip)
    : m_x(float(tip.x()))
    , m_y(float(tip.y()))
{
    // The same cosine and sine a transform turned by the segment's angle has.
    CDTransform rotation;
    rotation.Rotate(GetSegmentAngle(lineStart.x(), lineStart.y(), tip.x(), tip.y()));
    m_cos = rotation.m11;
    m_sin = rotation.m12;
}

QPoint CDEndpoint::Frame::operator()(qint64 x, qint64 y) const
{
    const float px = float(x);
    const float py = float(y);
    const float pageX = m_x + m_cos * px - m_sin * py;
    const float pageY = m_y + m_sin * px + m_cos * py;
    return { SaturatingRound(pageX), SaturatingRound(pageY) };
}

QRectF CDEndpoint::Circle::Box() const
{
    return { double(centre.x() - radiusX), double(centre.y() - radiusY), 2.0 * double(radiusX), 2.0 * double(radiusY) };
}

QPoint CDEndpoint::Circle::TopLeft() const
{
    return { Saturate(centre.x() - radiusX), Saturate(centre.y() - radiusY) };
}

QPoint CDEndpoint::Circle::TopRight() const
{
    return { Saturate(centre.x() + radiusX), Saturate(centre.y() - radiusY) };
}

QPoint CDEndpoint::Circle::BottomRight() const
{
    return { Saturate(centre.x() + radiusX), Saturate(centre.y() + radiusY) };
}

QPoint CDEndpoint::Circle::BottomLeft() const
{
    return { Saturate(centre.x() - radiusX), Saturate(centre.y() + radiusY) };
}

CDEndpoint::Local CDEndpoint::MakeLocal() const
{
    return { m_length, m_width, SaturatingRound(m_width / 2.0), Frame(GetLineStart(), GetTip()) };
}

CDEndpoint::Circle CDEndpoint::CircleAt(const Local& local, qint64 x, qint64 y)
{
    return { local.at(x, y), local.h, local.h };
}

void CDEndpoint::DrawOutlined(GdiPlusGraphics& graphics, const QPen& pen, const QPolygon& points)
{
    graphics.DrawPolygon(pen, points);
    graphics.FillPolygon(kWhite, points);
}

void CDEndpoint::DrawFilled(GdiPlusGraphics& graphics, const QPen& pen, const QPolygon& points)
{
    graphics.FillPolygon(PenFillColor(pen), points);
    graphics.DrawPolygon(pen, points);
}

void CDEndpoint::DrawOutlined(GdiPlusGraphics& graphics, const QPen& pen, const Circle& circle)
{
    graphics.DrawEllipse(pen, circle.Box());
    graphics.FillEllipse(kWhite, circle.Box());
}

void CDEndpoint::DrawFilled(GdiPlusGraphics& graphics, const QPen& pen, const Circle& circle)
{
    graphics.FillEllipse(PenFillColor(pen), circle.Box());
    graphics.DrawEllipse(pen, circle.Box());
}

void CDEndpoint::DrawOpenPoints(GdiPlusGraphics& graphics, const QPen& pen) const
{
    QPolygon points;
    ComputePoints(points);
    graphics.DrawLines(pen, points);
}

void CDEndpoint::DrawOutlinedPoints(GdiPlusGraphics& graphics, const QPen& pen) const
{
    QPolygon points;
    ComputePoints(points);
    DrawOutlined(graphics, pen, points);
}

void CDEndpoint::DrawFilledPoints(GdiPlusGraphics& graphics, const QPen& pen) const
{
    QPolygon points;
    ComputePoints(points);
    DrawFilled(graphics, pen, points);
}

QColor CDEndpoint::PenFillColor(const QPen& pen)
{
    if (pen.brush().style() == Qt::SolidPattern)
        return pen.color();
    return QColor(0, 0, 0);
}
