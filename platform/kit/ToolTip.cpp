#include "platform/kit/ToolTip.h"

#include "platform/kit/VisualManager.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace platform::kit {

namespace {
constexpr int kCursorGap = 20;
constexpr int kMaxTextWidth = 400;
// Glyph advances are fractional; the measured width can fall short by a pixel.
constexpr int kRounding = 2;
constexpr auto kTextFlags = Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs;
} // namespace

ToolTip::ToolTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void ToolTip::setLabel(const QString& label)
{
    m_label = label;
    update();
}

void ToolTip::setDescription(const QString& description)
{
    m_description = description;
    update();
}

void ToolTip::setImage(const QImage& image)
{
    m_image = image;
    update();
}

QSize ToolTip::imageAreaSize() const
{
    return m_image.isNull() ? QSize() : m_image.size() + QSize(4 * kMargin, 4 * kMargin);
}

void ToolTip::drawImageArea(QPainter& painter, const QRect& area)
{
    painter.drawImage(area.x() + (area.width() - m_image.width()) / 2, area.y() + 2 * kMargin, m_image);
}

QSize ToolTip::sizeHint() const
{
    const QFontMetrics metrics(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QRect labelRect = m_label.isEmpty() ? QRect() : boldMetrics.boundingRect(0, 0, kMaxTextWidth, 10000, kTextFlags, m_label);
    const QRect descRect = m_description.isEmpty() ? QRect() : metrics.boundingRect(0, 0, kMaxTextWidth, 10000, kTextFlags, m_description);
    const QSize image = imageAreaSize();
    const int width = std::max({labelRect.width(), descRect.width(), image.width()}) + 2 * kMargin + 2 + kRounding;
    const int gap = !labelRect.isEmpty() && !descRect.isEmpty() ? kMargin : 0;
    const int height = image.height() + labelRect.height() + gap + descRect.height() + 2 * kMargin + 2;
    return {width, height};
}

void ToolTip::placeTip(QRect&, QPoint)
{
}

void ToolTip::showAt(QPoint cursor)
{
    QRect geometry(cursor + QPoint(0, kCursorGap), sizeHint());
    if (QScreen* screen = QGuiApplication::screenAt(cursor)) {
        const QRect area = screen->availableGeometry();
        if (geometry.right() > area.right())
            geometry.moveRight(area.right());
        if (geometry.bottom() > area.bottom())
            geometry.moveBottom(cursor.y() - 1);
        geometry.moveLeft(std::max(geometry.left(), area.left()));
    }
    placeTip(geometry, cursor);
    setGeometry(geometry);
    show();
}

void ToolTip::paintEvent(QPaintEvent*)
{
    const KitColors& colors = visualManager().colors();
    QPainter painter(this);
    painter.fillRect(rect(), colors.toolTip);
    painter.setPen(colors.toolTipBorder);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QSize imageSize = imageAreaSize();
    int y = 1 + kMargin;
    if (imageSize.isValid()) {
        drawImageArea(painter, QRect(1, 1, width() - 2, imageSize.height()));
        y = 1 + imageSize.height();
    }
    painter.setPen(colors.toolTipText);
    const QRect textArea(1 + kMargin, y, width() - 2 - 2 * kMargin, height() - y);
    QRect used;
    if (!m_label.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(textArea, kTextFlags, m_label, &used);
        painter.setFont(font());
    }
    if (!m_description.isEmpty())
        painter.drawText(textArea.adjusted(0, used.isValid() ? used.height() + kMargin : 0, 0, 0), kTextFlags, m_description);
}

} // namespace platform::kit
