#include "details/info/CInfoTiles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kTextPadding = 8;

} // namespace

CInfoTiles::CInfoTiles(const QFont& captionFont)
    : m_captionFont(captionFont)
{ }

void CInfoTiles::RemoveAll()
{
    m_tiles.clear();
}

CInfoTile& CInfoTiles::AddTile(const CInfoTile& tile)
{
    m_tiles.append(tile);
    return m_tiles.last();
}

void CInfoTiles::SetCaption(const QString& caption, const QColor& color, const QImage& image)
{
    m_caption = caption;
    m_captionColor = color;
    m_captionImage = image;
}

void CInfoTiles::SetMetrics(const QSize& square, int margin, int spacing)
{
    m_square = square;
    m_margin = margin;
    m_spacing = spacing;
}

void CInfoTiles::Layout(const QRect& area)
{
    const QRect inner = area.adjusted(m_margin, m_margin, -m_margin, -m_margin);
    const int captionHeight = qMax(QFontMetrics(m_captionFont).height(), m_captionImage.height());
    m_captionRect = QRect(inner.left(), inner.top(), inner.width(), captionHeight);
    int x = inner.left();
    int y = m_captionRect.bottom() + 1 + m_spacing;
    for (CInfoTile& tile : m_tiles) {
        if (x != inner.left() && x + m_square.width() > inner.right() + 1) {
            x = inner.left();
            y += m_square.height() + m_spacing;
        }
        tile.rect = QRect(QPoint(x, y), m_square);
        x += m_square.width() + m_spacing;
    }
}

const CInfoTile* CInfoTiles::HitTest(const QPoint& point) const
{
    for (const CInfoTile& tile : m_tiles)
        if (tile.rect.contains(point))
            return &tile;
    return nullptr;
}

void CInfoTiles::Draw(QPainter& painter, const QRect& area) const
{
    painter.save();
    painter.fillRect(area, m_background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    int captionLeft = m_captionRect.left();
    if (!m_captionImage.isNull()) {
        painter.drawImage(
            QPoint(captionLeft, m_captionRect.top() + (m_captionRect.height() - m_captionImage.height()) / 2),
            m_captionImage);
        captionLeft += m_captionImage.width() + m_margin / 2;
    }
    painter.setFont(m_captionFont);
    painter.setPen(m_captionColor);
    painter.drawText(
        QRect(captionLeft, m_captionRect.top(), m_captionRect.right() - captionLeft + 1, m_captionRect.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);

    const QFont textFont = QApplication::font();
    QFont boldFont = textFont;
    boldFont.setBold(true);
    for (const CInfoTile& tile : m_tiles) {
        painter.fillRect(tile.rect, tile.brush);
        painter.setPen(QPen(tile.border, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(tile.rect.adjusted(0, 0, -1, -1));
        const QRect inner = tile.rect.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding);
        if (!tile.image.isNull())
            painter.drawImage(inner.topLeft(), tile.image);
        painter.setPen(tile.textColor);
        painter.setFont(boldFont);
        const int textHeight = QFontMetrics(boldFont).height();
        const int top = inner.top() + tile.image.height() + kTextPadding;
        painter.drawText(
            QRect(inner.left(), top, inner.width(), textHeight), Qt::AlignLeft | Qt::TextSingleLine, tile.text);
        painter.setFont(textFont);
        painter.drawText(QRect(inner.left(), top + textHeight + kTextPadding / 2, inner.width(),
                             inner.bottom() - top - textHeight - kTextPadding / 2),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tile.description);
    }
    painter.restore();
}
