#include "mainwnd/AppBarCaption.h"

#include <algorithm>

namespace appbar {

namespace {
constexpr int kTipBufferChars = 80;
}

QRect CaptionRect(const QSize& window, const CaptionMetrics& m)
{
    return QRect(m.frameX, m.frameY, std::max(0, window.width() - 2 * m.frameX), m.captionHeight);
}

QRect ClientRect(const QSize& window, const CaptionMetrics& m)
{
    const int top = m.frameY + m.captionHeight;
    return QRect(
        m.frameX, top, std::max(0, window.width() - 2 * m.frameX), std::max(0, window.height() - top - m.frameY));
}

QRect SystemMenuRect(const QSize& window, const CaptionMetrics& m)
{
    QRect caption = CaptionRect(window, m);
    caption.setWidth(std::min(caption.width(), m.smallIcon + 2));
    return caption;
}

void LayoutCaptionButtons(std::vector<CAppCaptionBtn>& buttons, const QSize& window, const CaptionMetrics& m)
{
    const QRect caption = CaptionRect(window, m);
    const int side = std::max(0, std::min(m.buttonSize, m.captionHeight - 2));
    int right = caption.left() + caption.width();
    for (CAppCaptionBtn& button : buttons) {
        right -= side;
        button.m_rect = QRect(right, caption.top() + (caption.height() - side) / 2, side, side);
    }
}

int HitTest(const QPoint& point, const QSize& window, const CaptionMetrics& m,
    const std::vector<CAppCaptionBtn>& buttons, bool captionIsCaption)
{
    const QRect whole(QPoint(0, 0), window);
    if (!whole.contains(point))
        return HTNOWHERE;
    if (ClientRect(window, m).contains(point))
        return HTCLIENT;
    for (const CAppCaptionBtn& button : buttons) {
        if (button.m_rect.contains(point))
            return button.GetHit();
    }
    if (CaptionRect(window, m).contains(point)) {
        if (SystemMenuRect(window, m).contains(point))
            return HTSYSMENU;
        return captionIsCaption ? HTCAPTION : HTCLIENT;
    }
    const int w = window.width();
    const int h = window.height();
    const int grip = m.cursorSize / 2;
    const bool left = point.x() < m.frameX;
    const bool right = point.x() >= w - m.frameX;
    const bool top = point.y() < m.frameY;
    const bool bottom = point.y() >= h - m.frameY;
    const bool nearLeft = point.x() < grip;
    const bool nearRight = point.x() >= w - grip;
    const bool nearTop = point.y() < grip;
    const bool nearBottom = point.y() >= h - grip;
    if ((top && nearLeft) || (left && nearTop))
        return HTTOPLEFT;
    if (top && !nearRight)
        return HTTOP;
    if ((top && nearRight) || (right && nearTop))
        return HTTOPRIGHT;
    if (right && !nearBottom)
        return HTRIGHT;
    if ((bottom && nearRight) || (right && nearBottom))
        return HTBOTTOMRIGHT;
    if (bottom && !nearLeft)
        return HTBOTTOM;
    if ((bottom && nearLeft) || (left && nearBottom))
        return HTBOTTOMLEFT;
    if (left)
        return HTLEFT;
    return HTNOWHERE;
}

QString CaptionTipText(const QString& text)
{
    return text.left(kTipBufferChars - 1);
}

} // namespace appbar
