#include "platform/gdi/GdiDc.h"

#include "platform/gdi/DisplayMetrics.h"

#include <QPainterPath>
#include <QPolygon>

#include <cstdlib>

// Drawing in the manner of GDI: integer logical points through LPtoDP, then device
// pixels without a transform or anti-aliasing.
namespace platform::gdi {

namespace {

Qt::PenStyle penStyle(int style)
{
    switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_DASHDOTDOT: return Qt::DashDotDotLine;
    case PS_NULL: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QPolygon DevicePoints(const GdiDc& dc, const QPoint* points, int count)
{
    QPolygon device(count);
    for (int i = 0; i < count; ++i)
        device[i] = dc.LPtoDP(points[i]);
    return device;
}

} // namespace

void GdiDc::PreparePainter(bool withPen, bool withBrush)
{
    m_painter.resetTransform();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    if (withPen && m_state.penData.style != PS_NULL) {
        // Width 0 is one device pixel; wider pens scale with the mapping.
        const int width = m_state.penData.width == 0
            ? 1
            : std::max(1, std::abs(MulDiv(m_state.penData.width, m_state.mapping.GetViewportExt().width(),
                                          m_state.mapping.GetWindowExt().width())));
        QPen pen(toQColor(m_state.penData.color), width, penStyle(m_state.penData.style), Qt::FlatCap, Qt::MiterJoin);
        pen.setCosmetic(m_state.penData.width == 0);
        m_painter.setPen(pen);
    } else {
        m_painter.setPen(Qt::NoPen);
    }
    if (withBrush && m_state.brushData.style != BS_NULL)
        m_painter.setBrush(toQColor(m_state.brushData.color));
    else
        m_painter.setBrush(Qt::NoBrush);
}

QPoint GdiDc::MoveTo(QPoint point) { return std::exchange(m_state.position, point); }

bool GdiDc::LineTo(QPoint point)
{
    const QPoint from = std::exchange(m_state.position, point);
    if (!Painter())
        return false;
    PreparePainter(true, false);
    m_painter.drawLine(LPtoDP(from), LPtoDP(point));
    return true;
}

bool GdiDc::Polygon(const QPoint* points, int count)
{
    if (!Painter() || !points || count < 2)
        return false;
    const QPolygon device = DevicePoints(*this, points, count);
    PreparePainter(true, true);
    m_painter.drawPolygon(device, Qt::OddEvenFill);
    return true;
}

bool GdiDc::Rectangle(const QRect& rect)
{
    if (!Painter())
        return false;
    const QRect device = DeviceRect(rect);
    PreparePainter(true, true);
    if (m_state.penData.style == PS_NULL)
        m_painter.drawRect(device); // without a pen the fill covers the whole rectangle
    else
        m_painter.drawRect(device.adjusted(0, 0, -1, -1));
    return true;
}

bool GdiDc::Ellipse(const QRect& rect)
{
    if (!Painter())
        return false;
    const QRect device = DeviceRect(rect);
    PreparePainter(true, true);
    m_painter.drawEllipse(device.adjusted(0, 0, -1, -1));
    return true;
}

bool GdiDc::Polyline(const QPoint* points, int count)
{
    if (!Painter() || !points || count < 2)
        return false;
    const QPolygon device = DevicePoints(*this, points, count);
    PreparePainter(true, false);
    m_painter.drawPolyline(device);
    return true;
}

bool GdiDc::PolyBezier(const QPoint* points, int count)
{
    if (!Painter() || !points || count < 4 || (count - 1) % 3 != 0)
        return false;
    QPainterPath path(LPtoDP(points[0]));
    for (int i = 1; i + 2 < count; i += 3)
        path.cubicTo(LPtoDP(points[i]), LPtoDP(points[i + 1]), LPtoDP(points[i + 2]));
    PreparePainter(true, false);
    m_painter.drawPath(path);
    return true;
}

bool GdiDc::SetPixel(QPoint point, COLORREF color)
{
    if (!Painter())
        return false;
    m_painter.resetTransform();
    m_painter.fillRect(QRect(LPtoDP(point), QSize(1, 1)), toQColor(color));
    return true;
}

QFont FontFromLogFont(const LOGFONT& f, int pixelSize)
{
    QFont font(f.lfFaceName.isEmpty() ? QStringLiteral("Liberation Sans") : f.lfFaceName);
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(QFont::Weight(std::clamp(f.lfWeight == 0 ? 400 : f.lfWeight, 1, 1000)));
    font.setItalic(f.lfItalic);
    font.setUnderline(f.lfUnderline);
    font.setStrikeOut(f.lfStrikeOut);
    return font;
}

QFont GdiDc::DeviceFont() const
{
    const LOGFONT& f = m_state.font;
    const int logicalHeight = LogFontPixelHeight(f);
    const Mapping& mapping = m_state.mapping;
    const int pixelSize = std::max(
        1, std::abs(MulDiv(logicalHeight, mapping.GetViewportExt().height(), mapping.GetWindowExt().height())));
    if (m_fontCache && m_fontCache->pixelSize == pixelSize && m_fontCache->font == f)
        return m_fontCache->device;
    QFont font = FontFromLogFont(f, pixelSize);
    m_fontCache = FontCache { f, pixelSize, font };
    return font;
}

TEXTMETRIC GdiDc::GetTextMetrics() const
{
    const FontMetricsValues metrics = CurrentDisplayMetrics().Metrics(DeviceFont());
    const auto toLogical = [this](int pixels) {
        return std::abs(MulDiv(pixels, m_state.mapping.GetWindowExt().height(), m_state.mapping.GetViewportExt().height()));
    };
    TEXTMETRIC tm;
    tm.tmHeight = toLogical(metrics.height);
    tm.tmAscent = toLogical(metrics.ascent);
    tm.tmDescent = toLogical(metrics.descent);
    tm.tmAveCharWidth = std::abs(MulDiv(metrics.averageCharWidth, m_state.mapping.GetWindowExt().width(),
                                        m_state.mapping.GetViewportExt().width()));
    tm.tmExternalLeading = toLogical(metrics.leading);
    return tm;
}

QSize GdiDc::GetTextExtent(const QString& text) const
{
    const DisplayMetrics& measure = CurrentDisplayMetrics();
    const QFont font = DeviceFont();
    const Mapping& m = m_state.mapping;
    return QSize(AdvanceToLogicalWidth(measure.HorizontalAdvanceF(font, text)),
        std::abs(MulDiv(measure.Metrics(font).height, m.GetWindowExt().height(), m.GetViewportExt().height())));
}

qreal GdiDc::GetTextAdvance(const QString& text) const
{
    return CurrentDisplayMetrics().HorizontalAdvanceF(DeviceFont(), text);
}

int GdiDc::AdvanceToLogicalWidth(qreal advance) const
{
    const Mapping& m = m_state.mapping;
    return std::abs(MulDiv(qRound(advance), m.GetWindowExt().width(), m.GetViewportExt().width()));
}

bool GdiDc::ExtTextOut(QPoint origin, unsigned options, const QRect* rect, const QString& text)
{
    if (!Painter())
        return false;
    m_painter.resetTransform();
    const QRect deviceRect = rect ? DeviceRect(*rect) : QRect();
    if ((options & ETO_OPAQUE) && rect)
        m_painter.fillRect(deviceRect, toQColor(m_state.bkColor));
    if (text.isEmpty())
        return true;
    m_painter.save();
    if ((options & ETO_CLIPPED) && rect)
        m_painter.setClipRect(deviceRect, Qt::IntersectClip);
    const QFont font = DeviceFont();
    const DisplayMetrics& measure = CurrentDisplayMetrics();
    const FontMetricsValues metrics = measure.Metrics(font);
    m_painter.setFont(font);
    m_painter.translate(LPtoDP(origin));
    m_painter.rotate(-m_state.font.lfEscapement / 10.0);
    if (m_state.bkMode == OPAQUE && !(options & ETO_OPAQUE))
        m_painter.fillRect(QRect(0, 0, measure.HorizontalAdvance(font, text), metrics.height), toQColor(m_state.bkColor));
    m_painter.setPen(toQColor(m_state.textColor));
    // Text origins are the top-left corner of the first character cell.
    m_painter.drawText(QPoint(0, metrics.ascent), text);
    m_painter.restore();
    return true;
}

int GdiDc::DrawText(const QString& text, QRect& rect, unsigned format)
{
    int flags = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (format & DT_SINGLELINE)
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    else
        flags |= Qt::AlignTop;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    const QFont font = DeviceFont();
    const QRect device = DeviceRect(rect);
    const QRect used = CurrentDisplayMetrics().BoundingRect(font, device, flags, text);
    const Mapping& m = m_state.mapping;
    const int height = std::abs(MulDiv(used.height(), m.GetWindowExt().height(), m.GetViewportExt().height()));
    if (format & DT_CALCRECT) {
        const int width = std::abs(MulDiv(used.width(), m.GetWindowExt().width(), m.GetViewportExt().width()));
        rect.setWidth(width);
        rect.setHeight(height);
        return height;
    }
    if (!Painter())
        return 0;
    m_painter.save();
    m_painter.resetTransform();
    if (!(format & DT_NOCLIP))
        m_painter.setClipRect(device, Qt::IntersectClip);
    m_painter.setFont(font);
    m_painter.setPen(toQColor(m_state.textColor));
    if (m_state.bkMode == OPAQUE)
        m_painter.fillRect(used, toQColor(m_state.bkColor));
    m_painter.drawText(device, flags, text);
    m_painter.restore();
    return height;
}

qint32 GdiDc::TabbedTextOut(QPoint origin, const QString& text)
{
    // Tabs stop every eight average character widths, as with no tab positions given.
    const DisplayMetrics& measure = CurrentDisplayMetrics();
    const QFont font = DeviceFont();
    const int tabWidth = 8 * measure.Metrics(font).averageCharWidth;
    QString expanded;
    int x = 0;
    for (const QChar c : text) {
        if (c == u'\t') {
            const int next = tabWidth > 0 ? (x / tabWidth + 1) * tabWidth : x;
            while (measure.HorizontalAdvance(font, expanded) < next)
                expanded += u' ';
            x = measure.HorizontalAdvance(font, expanded);
        } else {
            expanded += c;
            x = measure.HorizontalAdvance(font, expanded);
        }
    }
    ExtTextOut(origin, 0, nullptr, expanded);
    const QSize extent = GetTextExtent(expanded);
    return qint32(quint32(quint16(extent.width())) | (quint32(quint16(extent.height())) << 16));
}

} // namespace platform::gdi
