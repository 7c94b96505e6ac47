#include "platform/kit/RibbonStatusPane.h"

#include "platform/kit/VisualManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace platform::kit {

RibbonStatusPane::RibbonStatusPane(
    const QIcon& icon, const QString& text, const QString& widthTemplate, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_text(text)
    , m_widthTemplate(widthTemplate)
{ }

void RibbonStatusPane::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

int RibbonStatusPane::TextLeft() const
{
    return kPadding + (m_icon.isNull() ? 0 : kIconSide + kPadding);
}

QSize RibbonStatusPane::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A text longer than its template still shows whole.
    const int textWidth = std::max(metrics.horizontalAdvance(m_widthTemplate), metrics.horizontalAdvance(m_text));
    return { TextLeft() + textWidth + kPadding, std::max(kIconSide, metrics.height()) + 4 };
}

void RibbonStatusPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const KitColors& colors = visualManager().colors();
    if (!m_icon.isNull()) {
        const QRect iconRect(kPadding, (height() - kIconSide) / 2, kIconSide, kIconSide);
        m_icon.paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    painter.setPen(isEnabled() ? colors.text : colors.disabledText);
    painter.drawText(rect().adjusted(TextLeft(), 0, -kPadding, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

void RibbonStatusPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace platform::kit
