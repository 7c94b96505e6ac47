#include "diagram/core/CGraphicsContext.h"

#include <QFont>
#include <QPainter>

// Text drawn in the manner of GDI+: floating-point, anti-aliased, under the mapping.
namespace Common {

using namespace platform::gdi;

bool CGraphicsContext::DrawTextGdiPlus(int x, int y, const QString& text, int length, int angle, const LOGFONT* font,
                                       COLORREF color)
{
    if (text.isEmpty() || length < 1 || !m_hDC)
        return false;
    QPainter* painter = m_hDC->Painter();
    if (!painter)
        return false;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QTransform world;
    QPointF at(x, y);
    if (angle != 0) {
        world.translate(x, y);
        world.rotate(angle);
        at = QPointF(0, 0);
    }
    painter->setTransform(world * m_hDC->DeviceTransform());
    // The font at its logical size; the painter's transform takes it to the device.
    const LOGFONT& logFont = font ? *font : m_hDC->GetLogFont();
    painter->setFont(FontFromLogFont(logFont, LogFontPixelHeight(logFont)));
    painter->setPen(toQColor(color)); // opaque whatever the colour's top byte
    const QRectF layout(at, QSizeF(65535, 65535));
    painter->drawText(layout, Qt::AlignLeft | Qt::AlignTop, text.left(length));
    painter->restore();
    return true;
}

} // namespace Common
